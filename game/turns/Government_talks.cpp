// The government talks after a general election that left nobody a workable government: the players take
// turns, round after round, until a workable government exists or a round passes in which no human player
// made an offer. Computer players' offers never keep the talks going, so talks among computer players alone
// last one round.

#include "Game_engine.h"
#include "Leader.h"
#include "Message_service.h"
#include "Player.h"

TPlayer* TGameEngine::TElectionNight::StartNegotiations() {
    ShowMessageBox(
        QStringLiteral("There is no winner with a workable government! Therefore, negotiations will begin!") +
        QStringLiteral(" Each player can make one offer per round. Rounds continue until someone makes a "
                       "workable government, or there is no chance anyone will form one."));
    Engine->Elections.Negotiating = true;

    TPlayers& players = Engine->Players;
    bool offerMade = false;
    TalkRounds = 1;
    for (int index = -1;;) {
        if (TPlayer* governing = FindWorkableMajority()) {
            ShowMessageBox(QStringLiteral("Negotiations have produced a workable government!"));
            FormGovernment(governing);
            return FindWorkableMajority();
        }
        if (++index >= players.GetActivePlayerCount()) {
            if (!offerMade)
                return nullptr;
            index = 0;
            offerMade = false;
            ++TalkRounds;
        }
        TPlayer* player = players.GetActivePlayer(index);
        // A party without seats has nothing to bring and gets no turn.
        if (!player || NationalSeats(player->Leader) == 0)
            continue;
        if (!Engine->NoLongerNegotiating)
            ShowMessageBox(QStringLiteral("It's ") + player->Leader->Name.FullName() +
                           QStringLiteral("'s turn. "));
        if (!player->PlayerType.IsHuman()) {
            Engine->ComputerPlayers.NegotiateGovernment(player);
            continue;
        }
        if (Engine->NoLongerNegotiating || !HumanTalksTurn)
            continue;
        if (HumanTalksTurn(player))
            offerMade = true;
        else
            Engine->NoLongerNegotiating = true;
    }
}
