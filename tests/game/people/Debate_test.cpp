#include "Debate.h"

#include "Leader.h"
#include "Qt_printers.h"
#include "Round_trip.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TDebateParticipant> Participant(const char* leaderId, double score) {
    auto participant = std::make_unique<TDebateParticipant>();
    participant->LeaderId = QString::fromUtf8(leaderId);
    participant->Score = score;
    return participant;
}

TDebate LeaderDebate() {
    TDebate debate;
    debate.Date = 42300;
    debate.PercentToQualify = 5;
    return debate;
}

void ExpectDebateRoundTrip(const TDebate& debate) {
    const QString written = ExpectRoundTrip([&](TSaveWriter& writer) { debate.Save(writer); },
                                            [](TSaveReader& reader, TSaveWriter& writer) {
                                                TDebate loaded;
                                                loaded.Load(reader);
                                                loaded.Save(writer);
                                            });
    ExpectEveryCutFails(written, [](TSaveReader& reader) { TDebate().Load(reader); });
}

} // namespace

TEST(Debate, EveryKindOfDebateRoundTrips) {
    TDebate unheld = LeaderDebate();

    TDebate primaries = LeaderDebate();
    primaries.IsPrimaries = true;
    primaries.PartyId = QStringLiteral("LIB");
    primaries.Language = 1;
    primaries.MaxCandidatesCount = 4;

    TDebate invitation = LeaderDebate();
    invitation.IsViceLeader = true;
    invitation.InvitedPartyIds = QStringList{QStringLiteral("LIB"), QStringLiteral("NDP")};

    TDebate held = LeaderDebate();
    held.Language = 2;
    auto boaster = Participant("L_ANA", -2.5);
    boaster->FocusLeaderId = QStringLiteral("L_ANA");
    boaster->ReservedText = QStringLiteral("kept");
    boaster->CharismaTerm = 1.5;
    boaster->EnergyTerm = -3;
    boaster->PartyTerm = -1;
    boaster->IssueFamiliarityUpgradeTerm = 0.35;
    boaster->FocusEffects =
        QStringList{QStringLiteral("L_ANA=2"), QStringLiteral("C_BO=-1"), QStringLiteral("C_BO=-1")};
    held.Participants.push_back(std::move(boaster));
    held.Participants.push_back(Participant("C_BO", 1.0 / 3));
    held.InvitedPartyIds = QStringList{QStringLiteral("CON")};

    struct TCase {
        const char* name;
        const TDebate* debate;
    };
    for (const TCase& c :
         {TCase{"unheld general-election debate", &unheld}, TCase{"primaries debate", &primaries},
          TCase{"vice leaders by invitation", &invitation}, TCase{"held", &held}}) {
        SCOPED_TRACE(c.name);
        ExpectDebateRoundTrip(*c.debate);
    }
}

TEST(Debate, SavedLinesOfADebateAndAParticipant) {
    TDebate debate = LeaderDebate();
    debate.Date = 42300.6; // the day only
    debate.Participants.push_back(Participant("L_ANA", 3));
    TSaveWriter writer;
    debate.Save(writer);
    EXPECT_EQ(QString::fromUtf8(writer.Bytes()), QStringLiteral("42300\n5\n-1\n0\n0\n\n0\n1\n"
                                                                "L_ANA\n3\n\n\n0\n0\n0\n0\n0\n0\n0\n0\n0\n"
                                                                "0\n"));
}

TEST(Debate, DamagedCountsStopTheLoad) {
    struct TCase {
        const char* name;
        const char* text;
    };
    const TCase cases[] = {
        {"a participant count past the end",
         "1\n5\n-1\n0\n0\n\n0\n2\nA\n1\n\n\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n"},
        {"a negative focus-effect count",
         "1\n5\n-1\n0\n0\n\n0\n1\nA\n1\n\n\n0\n0\n0\n0\n0\n0\n0\n0\n-2\n0\n"},
        {"a flag that is neither 1 nor 0", "1\n5\n-1\n0\n2\n\n0\n0\n0\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TSaveReader reader{QByteArray(c.text)};
        EXPECT_THROW(TDebate().Load(reader), EDamagedSave);
    }
}

TEST(Debate, CampaignWordsMatchWholeInAnyCase) {
    EXPECT_EQ(TDebate::IsFrenchLanguage(QStringLiteral("french")), 1);
    EXPECT_EQ(TDebate::IsFrenchLanguage(QStringLiteral(" FRENCH")), 0);
    EXPECT_EQ(TDebate::IsFrenchLanguage(QString()), 0);
    EXPECT_TRUE(TDebate::IsViceLeaderType(QStringLiteral("Viceleader")));
    EXPECT_FALSE(TDebate::IsViceLeaderType(QStringLiteral("Leader")));
    EXPECT_FALSE(TDebate::IsViceLeaderType(QStringLiteral("Vice-leader")));
}

TEST(Debate, FindsTheFirstRecordOfALeader) {
    TLeader leader;
    leader.Id = QStringLiteral("L_ANA");
    TDebate debate;
    EXPECT_EQ(debate.FindParticipant(&leader), nullptr);
    debate.Participants.push_back(Participant("l_ana", 1));
    debate.Participants.push_back(Participant("L_ANA", 2));
    debate.Participants.push_back(Participant("L_ANA", 3));
    EXPECT_EQ(debate.FindParticipant(&leader), debate.Participants[1].get());
}
