#include "Trail_world.h"

#include "Product.h"
#include "Qt_printers.h"
#include "Scripted_messages.h"
#include "Test_support.h"

#include <gtest/gtest.h>

namespace {

// The candidate's barnstorm on TAX for himself in the first riding, its power set through his momentum:
// Starting 1 + Intuition 0 + Charisma 0 + Economy 0 + a stand at the voters' (+1) + momentum. His theme
// aims FJORDS at the rival at level 2 and holds TAX and INTEGRITY at level 0.
class TrailResolution : public TTrailGame {
public:
    void SetUp() override {
        TTrailGame::SetUp();
        SetBonus(leader, tax, 0);
        leader->Attributes.charisma = 5;
        game->Economy.level = 3;
        Here(tax)->Centre = leader->Platform.GetPosition(tax);
        line->OrgStrengthLevel = 0;
        line->Targeted = false;
        surrogate->RegionalBonuses.clear();
        Here(tax)->Importance = 3;
        Here(fjords)->Importance = 2;
        Here(tax)->SetValueFor(leader, 0);
        Here(fjords)->SetValueFor(rival->Leader, 0);
        integrity = game->Issues.FindIssue(QStringLiteral("INTEGRITY"));
        ASSERT_NE(integrity, nullptr);
        Theme& theme = player->PlayerTheme;
        TIssue* const slotIssues[] = {tax, fjords, integrity};
        for (int slot = 0; slot < Theme::SlotCount; ++slot) {
            theme.SetSlotIssue(slotIssues[slot], slot);
            theme.SetSlotWho(slot == 1 ? rival : player, slot);
        }
        for (int i = 0; i < theme.IssueLevels.Count(); ++i)
            theme.IssueLevels.SetKey(i, theme.IssueLevels.DataAt(i) == fjords ? 2 : 0);
        ASSERT_EQ(theme.GetSlotIssueLevel(1), 2);
        ASSERT_EQ(theme.GetSlotIssueLevel(0), 0);
    }
    void SetPower(double power) const { riding->Issues.SetMomentum(power - 2, leader); }

    // The draws the trail's story and incidents take when nothing comes of them: the story's chance, the
    // gaffe's unless something succeeded, the pie, the protesters' issue and chance, the insight and, for the
    // candidate in person, the intuition bonus.
    static std::vector<int> QuietEnding(int kind, bool success) {
        std::vector<int> draws{9999};
        if (!success)
            draws.push_back(9999);
        draws.insert(draws.end(), {9999, 0, 9999, 9999});
        if (kind == 0)
            draws.push_back(9999);
        return draws;
    }

    // The phrase that tells a player's momentum in the riding, in the parliamentary and congressional form.
    QString Momentum(const TPlayer* whose, int figure) const {
        const TLeader* l = whose->Leader;
        return (figure > 0 ? QStringLiteral(" +") : QStringLiteral(" ")) + QString::number(figure) + " to " +
               l->Party->Abbreviation + " " + riding->GetLeaderCampaign(l)->CandidateName + "'s momentum.";
    }

    TIssue* integrity = nullptr;
};

} // namespace

TEST_F(TrailResolution, SuccessfulDrawsMoveMomentumAndReportEachInDrawOrder) {
    ASSERT_TRUE(ProductInfo.IsPrimeMinister) << "the parliamentary notes below";
    SetPower(25);
    ASSERT_DOUBLE_EQ(activities().BarnstormPower(player, tax, player, 0, riding, nullptr, nullptr, false),
                     25);
    auto activity = Activity(4, tax, player);
    TScriptedRandomScope random;
    // Power draws at 250, 150 and 50 points: two certain, the third missed at 50.00 %; then the rival's slot
    // at 20 % hits. Each hit's standing change takes its own certain draw.
    random.Script().wholes = {9999, 0, 9999, 9999, 5000, 1999, 0};
    for (int draw : QuietEnding(0, true))
        random.Script().wholes.push_back(draw);
    activities().ResolveBarnstormOrRally(player, 0, riding, nullptr, *activity, false);
    EXPECT_TRUE(random.Script().wholes.empty());

    EXPECT_EQ(Here(tax)->GetValueFor(leader), 2);
    EXPECT_EQ(Here(fjords)->GetValueFor(rival->Leader), -1);
    const QString start = "Barnstorming > success! > Halvorsen > " + riding->Description.Name + " > ";
    EXPECT_EQ(player->Notes, QStringList({start + tax->Name + "." + Momentum(player, 3),
                                          start + tax->Name + "." + Momentum(player, 6),
                                          start + fjords->Name + "." + Momentum(rival, -2)}));
    EXPECT_EQ(player->NoteCategories.value(0), std::optional<int>(TNotes::Activities));
    EXPECT_TRUE(rival->Notes.isEmpty());
}

TEST_F(TrailResolution, WhenNothingSucceedsOneFailureNoteTellsWhoAndWhere) {
    const struct {
        const char* what;
        int kind;
        bool rally;
        double power;
        QString note;
    } cases[] = {
        {"the candidate's barnstorm at 25 %", 0, false, 2.5,
         "Barnstorming > wasn't successful > Halvorsen > "},
        {"the candidate's rally, momentum doubled, at 30 %", 0, true, 2.5,
         "Rally > wasn't successful > Halvorsen > "},
        {"a surrogate at 30 %, named without the party", 2, false, 2.5,
         "Barnstorming > wasn't successful > Canvasser Nils Aas > "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        player->Notes.clear();
        player->NoteCategories.clear();
        SetPower(c.power);
        auto activity = Activity(c.rally ? 6 : 4, tax, player);
        TScriptedRandomScope random;
        random.Script().wholes = {3000, 2000};
        for (int draw : QuietEnding(c.kind, false))
            random.Script().wholes.push_back(draw);
        activities().ResolveBarnstormOrRally(player, c.kind, riding, c.kind == 2 ? surrogate : nullptr,
                                             *activity, c.rally);
        EXPECT_TRUE(random.Script().wholes.empty());
        EXPECT_EQ(player->Notes, QStringList{c.note + riding->Description.Name + "."});
        EXPECT_EQ(Here(tax)->GetValueFor(leader), 0);
        EXPECT_EQ(Here(fjords)->GetValueFor(rival->Leader), 0);
    }
}

TEST_F(TrailResolution, AppearancesThatNameNothingOrNobodyAreSkippedWithoutADraw) {
    const struct {
        const char* what;
        const TIssue* issue;
        const TPlayer* about;
        int kind;
        bool withSurrogate;
        bool dropMate;
    } cases[] = {
        {"an issue the game does not have", nullptr, player, 0, false, false},
        {"a leader no player has", tax, nullptr, 0, false, false},
        {"a running mate's without one", tax, player, 1, false, true},
        {"a surrogate's without the surrogate", tax, player, 2, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.dropMate)
            player->RunningMate.reset();
        auto activity = Activity(4, c.issue, c.about);
        TScriptedMessages messages;
        TScriptedRandomScope random; // any draw fails the test
        activities().ResolveBarnstormOrRally(player, c.kind, riding, c.withSurrogate ? surrogate : nullptr,
                                             *activity, false);
        EXPECT_EQ(messages.logged.size(), 1);
        EXPECT_TRUE(player->Notes.isEmpty());
    }
}

TEST_F(TrailResolution, TheSuccessNoteReachesEveryoneOnlyInTheCongressionalEdition) {
    for (int edition = 0; edition <= 3; ++edition) {
        SCOPED_TRACE(edition);
        for (auto& each : game->Players.List)
            each->Notes.clear();
        activities().ReportBarnstormSuccess(riding, player, surrogate, 2, tax,
                                            QStringLiteral(" +3 to X's momentum."), true, TProduct(edition));
        const QString note = "Rally > success! > Canvasser Nils Aas (SD) > " + riding->Description.Name +
                             " > " + tax->Name + ". +3 to X's momentum.";
        EXPECT_EQ(player->Notes, QStringList{note});
        EXPECT_EQ(rival->Notes.size(), edition == 1 ? 1 : 0);
        EXPECT_EQ(PlayerAt(1)->Notes.size(), edition == 1 ? 1 : 0);
    }
}

TEST_F(TrailResolution, TheMomentumPhraseWeighsTheStandingByTheIssuesImportance) {
    const struct {
        const char* what;
        int edition;
        bool own;
        double before;
        double importance;
        QString phrase;
    } cases[] = {
        {"a step up, named by last name", 0, true, 1, 3, " +6 to Halvorsen's momentum."},
        {"held at +2", 0, true, 2, 3, " +6 to Halvorsen's momentum."},
        {"landing on 0 says nothing", 0, true, -1, 3, ""},
        {"a fraction of a point up", 0, true, 0, 0.5, " +0 to Halvorsen's momentum."},
        {"an attack held at -2", 0, false, -2, 2, " -4 to Abernathy's momentum."},
        {"a small fall shows no minus sign", 0, false, 0, 0.5, " 0 to Abernathy's momentum."},
        {"the congressional edition names party and local candidate", 1, true, 0, 3, "*"},
        {"so does the parliamentary", 3, false, 0, 2, "*"},
    };
    ASSERT_EQ(rival->Leader->Name.LastName, "Abernathy");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TPlayer* target = c.own ? player : rival;
        Here(tax)->SetValueFor(target->Leader, c.before);
        Here(tax)->Importance = c.importance;
        TScriptedRandomScope random;
        random.Script().wholes = {0};
        const QString phrase =
            activities().AddBarnstormMomentum(player, target, tax, riding, TProduct(c.edition));
        EXPECT_TRUE(random.Script().wholes.empty());
        const int figure = static_cast<int>((c.before + (c.own ? 1 : -1)) * c.importance);
        EXPECT_EQ(phrase, c.phrase == "*" ? Momentum(target, figure) : c.phrase);
    }
}
