#include "Trail_world.h"

#include "Qt_printers.h"

#include <gtest/gtest.h>

namespace {

// The candidate campaigning for himself on TAX, named "Economy", with every term at a value of its own:
// Starting 1 (the general election is on), Intuition 2, Charisma 6, economy level 4 for a party out of
// office, a stand 2.5 from the voters', momentum 2.5, organisation 4, and one recent visit.
class BarnstormPower : public TTrailGame {
public:
    void SetUp() override {
        TTrailGame::SetUp();
        ASSERT_TRUE(game->Elections.GeneralElectionStarted);
        ASSERT_FALSE(leader->Party->Incumbent);
        tax->Name = QStringLiteral("Economy");
        SetBonus(leader, tax, 2);
        leader->Attributes.charisma = 6;
        game->Economy.level = 4;
        leader->Platform.SetPosition(tax, 1);
        Here(tax)->Centre = 3.5;
        riding->Issues.SetMomentum(2.5, leader);
        line->OrgStrengthLevel = 4;
        line->Targeted = false;
        SetVisits(1);
        ASSERT_EQ(activities().TimesLeaderWithoutPenalty, 2);
    }
    void SetVisits(int count) const {
        leader->BarnstormCounts.AddCount(riding, count - leader->BarnstormCounts.GetCount(riding));
    }
    double Power(QStringList* lines, int kind = 0, bool rally = false, const TPlayer* target = nullptr,
                 const TPU* unit = nullptr, const TSurrogate* by = nullptr) const {
        return activities().BarnstormPower(player, tax, target ? target : player, kind, unit ? unit : riding,
                                           by, lines, rally);
    }
};

void ExpectLines(const QStringList& lines, const std::vector<const char*>& expected) {
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(expected.size())) << lines.join('|').toStdString();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[static_cast<qsizetype>(i)], QString::fromUtf8(expected[i]));
    }
}

} // namespace

TEST_F(BarnstormPower, TheCandidatesExplanationHasALinePerFactorUnderItsHeadline) {
    QStringList lines{QStringLiteral("held before")};
    EXPECT_DOUBLE_EQ(Power(&lines), 7.5);
    ExpectLines(lines, {"Economy Power = 7.5", "held before", " (Starting: +1", ", Intuition: +2",
                        ", Charisma: +0.5", ", Economy: -1", ", Issue Position: -1.5", ", Momentum: +2.5",
                        ", Organizational Strength: +4", ")"});
    lines.removeAt(1);
    EXPECT_EQ(lines.join(QString()), "Economy Power = 7.5 (Starting: +1, Intuition: +2, Charisma: +0.5, "
                                     "Economy: -1, Issue Position: -1.5, "
                                     "Momentum: +2.5, Organizational Strength: +4)");
    EXPECT_DOUBLE_EQ(Power(nullptr), 7.5) << "the same power without a list";
}

TEST_F(BarnstormPower, EachFactorOfTheCandidateFollowsItsRule) {
    struct TCase {
        const char* what;
        std::function<void(BarnstormPower&)> change;
        bool rally;
        bool againstRival;
        double power;
        std::vector<const char*> differing; // lines that differ from the example, as "index:text"
    };
    const TCase cases[] = {
        {"a rally doubles a positive momentum and the organisation",
         [](BarnstormPower&) {},
         true,
         false,
         14,
         {"0:Economy Power = 14", "6:, Momentum: +5", "7:, Organizational Strength: +8"}},
        {"a rally never doubles a negative momentum",
         [](BarnstormPower& t) { t.riding->Issues.SetMomentum(-1.5, t.leader); },
         true,
         false,
         7.5,
         {"0:Economy Power = 7.5", "6:, Momentum: -1.5", "7:, Organizational Strength: +8"}},
        {"the incumbent's party gains from a good economy",
         [](BarnstormPower& t) { t.leader->Party->Incumbent = true; },
         false,
         false,
         9.5,
         {"0:Economy Power = 9.5", "4:, Economy: +1"}},
        {"no ballot line counts no organisation",
         [](BarnstormPower& t) { t.leader->Nominee = false; },
         false,
         false,
         3.5,
         {"0:Economy Power = 3.5", "7:, Organizational Strength: +-"}},
        {"as many visits as allowed: a third, the fall in whole points",
         [](BarnstormPower& t) { t.SetVisits(2); },
         false,
         false,
         2.5,
         {"0:Economy Power = 2.5", "8:, Barnstormed too many times recently in region: -5"}},
        {"a fall below one point writes no line",
         [](BarnstormPower& t) {
             t.SetVisits(2);
             t.riding->Issues.SetMomentum(-3.8, t.leader);
         },
         false,
         false,
         1.2 / 3,
         {"0:Economy Power = 0.4", "6:, Momentum: -3.8"}},
        {"a negative power comes nearer to 0",
         [](BarnstormPower& t) {
             t.SetVisits(2);
             t.riding->Issues.SetMomentum(-12.3, t.leader);
         },
         false,
         false,
         -7.3 / 3,
         {"0:Economy Power = -2.4", "6:, Momentum: -12.3",
          "8:, Barnstormed too many times recently in region: +4"}},
    };
    const std::vector<const char*> example = {"Economy Power = 7.5",
                                              " (Starting: +1",
                                              ", Intuition: +2",
                                              ", Charisma: +0.5",
                                              ", Economy: -1",
                                              ", Issue Position: -1.5",
                                              ", Momentum: +2.5",
                                              ", Organizational Strength: +4",
                                              ")"};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.change(*this);
        std::vector<QString> expected(example.begin(), example.end());
        for (const char* d : c.differing) {
            const QString text = QString::fromUtf8(d);
            const int at = text.section(':', 0, 0).toInt();
            const QString replacement = text.section(':', 1);
            if (at == static_cast<int>(expected.size()) - 1)
                expected.insert(expected.end() - 1, replacement);
            else
                expected[static_cast<std::size_t>(at)] = replacement;
        }
        QStringList lines;
        EXPECT_NEAR(Power(&lines, 0, c.rally, c.againstRival ? rival : nullptr), c.power, 1e-12);
        EXPECT_EQ(lines, QStringList(expected.begin(), expected.end()));
    }
}

TEST_F(BarnstormPower, AgainstARivalOrInAPrimaryContest) {
    SetBonus(rival->Leader, tax, 3);
    QStringList lines;
    const double power = Power(&lines, 0, false, rival);
    // Against a rival: his intuition counts against the player, charisma not at all, his stand from the
    // voters'.
    EXPECT_EQ(lines[2], ", Intuition: -3");
    EXPECT_EQ(lines[3], ", Charisma: +-");
    const double edge = game->IssuesG.GetIssueEdgeVsVoters(riding, player, rival, tax);
    EXPECT_EQ(lines[5], ", Issue Position: " + SignedNumberText(edge, false, QString()));
    EXPECT_DOUBLE_EQ(power, 1 - 3 + 0 - 1 + edge + 2.5 + 4);

    // A party without a nominee before the general election: the player's own appearance starts from 0.
    game->Elections.GeneralElectionStarted = false;
    for (int i = 0; i < leader->Party->GetCandidateCount(); ++i)
        leader->Party->GetCandidate(i)->Nominee = false;
    ASSERT_FALSE(leader->Party->HasNominee());
    lines.clear();
    Power(&lines);
    EXPECT_EQ(lines[1], " (Starting: +-");
    EXPECT_EQ(lines[5], ", Issue Position: " +
                            SignedNumberText(game->IssuesG.GetIssueEdgeVsParty(riding, player, player, tax),
                                             false, QString()));
    lines.clear();
    Power(&lines, 0, false, rival);
    EXPECT_EQ(lines[1], " (Starting: +1") << "a rival of another party";
}

TEST_F(BarnstormPower, TheRunningMatesExplanationHasALinePerFactor) {
    mate->Charisma = 10;
    mate->AddBarnstormCount(riding, 3);
    ASSERT_EQ(activities().TimesViceLeaderWithoutPenalty, 3);
    QStringList lines;
    EXPECT_DOUBLE_EQ(Power(&lines, 1), 6.5 / 3);
    ExpectLines(lines, {"Economy Power = 2.2", " (Starting: +-", ", Charisma: +2.5", ", Economy: -1",
                        ", Issue Position: -1.5", ", Momentum: +2.5", ", Organizational Strength: +4",
                        ", Barnstormed too many times in region: -4.3", ")"});
    // Against a rival the running mate's charisma is not counted; one visit fewer is no penalty.
    mate->AddBarnstormCount(riding, -1);
    lines.clear();
    EXPECT_DOUBLE_EQ(Power(&lines, 1, false, rival),
                     0 - 1 + game->IssuesG.GetIssueEdgeVsVoters(riding, player, rival, tax) + 2.5 + 4);
    EXPECT_EQ(lines[2], ", Charisma: +-");
    EXPECT_EQ(lines.size(), 8);
    // A small fall still gets its line, rounded to a tenth: 0.06 falls by 0.04.
    mate->AddBarnstormCount(riding, 1);
    mate->Charisma = 5;
    riding->Issues.SetMomentum(0.56, leader);
    line->OrgStrengthLevel = 2;
    lines.clear();
    EXPECT_NEAR(Power(&lines, 1), 0.02, 1e-12);
    EXPECT_TRUE(lines.contains(QStringLiteral(", Barnstormed too many times in region: +-")))
        << lines.join('|').toStdString();
}

TEST_F(BarnstormPower, TheSurrogatesExplanationHasALinePerFactor) {
    TPU* fjell = root->FindByName(QStringLiteral("NORD_FJELL"));
    ASSERT_NE(fjell, nullptr);
    TCampaignRegional* there = fjell->GetLeaderCampaign(leader);
    ASSERT_NE(there, nullptr);
    there->OrgStrengthLevel = 1;
    there->Targeted = true;
    ASSERT_EQ(surrogate->BarnstormingPower, 3);
    ASSERT_EQ(surrogate->GetRegionalBonus(fjell), 2);
    surrogate->AddPointsFor(fjell->Name, 4);
    ASSERT_EQ(activities().TimesCrusaderWithoutPenalty, 4);
    QStringList lines{QStringLiteral("held before")};
    // Neither the rally flag nor the target changes a surrogate's appearance.
    EXPECT_DOUBLE_EQ(Power(&lines, 2, true, rival, fjell, surrogate), 7.0 / 3);
    ExpectLines(lines, {"held before", "Economy (Nils Aas: 3", ", Organizational Strength: +2",
                        ", Regional Bonus: +2", ", Barnstormed too many times in region: -4",
                        ") Power = 2.33333333333333"});
    // Below the limit, no bonus and no organisation: the bonus line goes, the organisation's stays.
    surrogate->AddPointsFor(fjell->Name, -1);
    surrogate->RegionalBonuses.clear();
    there->OrgStrengthLevel = 0;
    there->Targeted = false;
    lines.clear();
    EXPECT_DOUBLE_EQ(Power(&lines, 2, false, nullptr, fjell, surrogate), 3);
    ExpectLines(lines, {"Economy (Nils Aas: 3", ", Organizational Strength: +-", ") Power = 3"});
}

TEST_F(BarnstormPower, MissingCampaignersAndUnitsWithoutACount) {
    QStringList lines{QStringLiteral("held")};
    EXPECT_EQ(Power(&lines, 2), 0) << "a surrogate's kind without the surrogate";
    EXPECT_EQ(Power(&lines, 7), 0);
    player->RunningMate.reset();
    EXPECT_EQ(Power(&lines, 1), 0) << "no running mate";
    EXPECT_EQ(lines, QStringList{QStringLiteral("held")});

    // Only units where votes are cast keep visit counts; elsewhere the count is -1, below any limit of 0.
    line->OrgStrengthLevel = 0;
    const double surrogateInRiding = Power(nullptr, 2, false, nullptr, riding, surrogate);
    const double surrogateAtRoot = Power(nullptr, 2, false, nullptr, root, surrogate);
    const double leaderAtRoot = Power(nullptr, 0, false, nullptr, root);
    EXPECT_DOUBLE_EQ(surrogateInRiding, 3);
    activities().TimesCrusaderWithoutPenalty = 0;
    activities().TimesLeaderWithoutPenalty = 0;
    EXPECT_DOUBLE_EQ(Power(nullptr, 2, false, nullptr, riding, surrogate), 1) << "a first visit is penalised";
    EXPECT_DOUBLE_EQ(Power(nullptr, 2, false, nullptr, root, surrogate), surrogateAtRoot);
    ASSERT_EQ(leader->BarnstormCounts.GetCount(root), -1);
    EXPECT_DOUBLE_EQ(Power(nullptr, 0, false, nullptr, root), leaderAtRoot);
    activities().TimesLeaderWithoutPenalty = -1;
    EXPECT_DOUBLE_EQ(Power(nullptr, 0, false, nullptr, root), leaderAtRoot / 3)
        << "a limit of -1 catches even that";
}

TEST_F(BarnstormPower, TheActorIsNamedForEachKind) {
    const QString word = game->Surrogates.Name;
    ASSERT_EQ(word, "Canvasser");
    const struct {
        int kind;
        const TSurrogate* surrogate;
        QString name;
    } cases[] = {
        {0, surrogate, leader->Name.LastName},
        {1, nullptr, QStringLiteral("Berg")},
        {2, surrogate, QStringLiteral("Canvasser Nils Aas (SD)")},
        {2, nullptr, QString()},
        {3, surrogate, QString()},
        {-1, nullptr, QString()},
    };
    ASSERT_EQ(leader->Name.LastName, "Halvorsen");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(activities().GetActorName(player, c.kind, c.surrogate), c.name);
    }
    game->Surrogates.Name.clear();
    surrogate->PersonName.FirstName.clear();
    EXPECT_EQ(activities().GetActorName(player, 2, surrogate), "  Aas (SD)") << "pieces joined as they stand";
    player->RunningMate.reset();
    EXPECT_EQ(activities().GetActorName(player, 1, nullptr), "");
}
