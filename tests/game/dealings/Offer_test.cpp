#include "Leader.h"
#include "Offer.h"
#include "Qt_printers.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

struct TTermRow {
    int kind;
    const char* name;
    const char* description;
};

const TTermRow termRows[] = {
    {0, "Nothing else", "Nothing else beyond any PIPs."},
    {1, "Non-Aggression Pact", "Non-Aggression Pact > no attacks for 20 days."},
    {2, "Offer > Endorsement",
     "Offer > Endorsement > you withdraw and endorse, delegates to them if contested convention."},
    {3, "Receive > Endorsement",
     "Receive > Endorsement > they withdraw and endorse you, delegates to you if contested convention."},
    {4, "Offer > Surrogate", "Offer > Surrogate > you withdraw, endorse, and become a potential surrogate."},
    {5, "Receive > Surrogate",
     "Receive > Surrogate > they withdraw, endorse, and become a potential surrogate."},
    {6, "Coalition", "Coalition > a formal coalition, where the two parties work as one in government."},
    {7, "Offer > VP Slot", "Offer > VP Slot > they withdraw, endorse, and become your VP nominee."},
    {8, "Receive > VP Slot", "Receive > VP Slot > you withdraw, endorse, and become their VP nominee."},
    {9, "Offer > Deputy Slot",
     "Offer > Deputy Slot > they become the deputy leader in a new government, -5 to your highscore."},
    {10, "Receive > Deputy Slot",
     "Receive > Deputy Slot > you become the deputy leader in a new government."},
    {11, "Offer > Cabinet Slot",
     "Offer > Cabinet Slot > if you win, they receive a cabinet slot in a new government."},
    {12, "Receive > Cabinet Slot",
     "Receive > Cabinet Slot > if they win, you receive a cabinet slot in a new government."},
    {13, "Offer > Withdrawal", "Offer > Withdrawal > you withdraw from the nomination process."},
    {14, "Receive > Withdrawal", "Receive > Withdrawal > they withdraw from the nomination process."},
    {15, "Offer > Confidence and Supply",
     "Offer > Confidence and Supply > you will support on key votes, allows minority government."},
    {16, "Receive > Confidence and Supply",
     "Receive > Confidence and Supply > they will support on key votes, allows minority government."},
    {17, "Offer > Change Issue Position",
     "Offer > Change Issue Position > you will change position on an issue, -5 to your highscore."},
    {18, "Receive > Change Issue Position",
     "Receive > Change Issue Position > they will change position on an issue."},
};

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

std::unique_ptr<TOfferTerm> Term(int kind) {
    auto term = std::make_unique<TOfferTerm>();
    term->Kind = kind;
    return term;
}

// The kinds of one side, in the side's order.
std::vector<int> Kinds(const TOffer::TTerms& terms) {
    std::vector<int> kinds;
    for (const auto& term : terms)
        kinds.push_back(term->Kind);
    return kinds;
}

class Offers : public testing::Test {
protected:
    Offers() {
        from.Name.FirstName = QStringLiteral("Ada");
        from.Name.LastName = QStringLiteral("Berg");
        to.Name.FirstName = QStringLiteral("Cai");
        to.Name.LastName = QStringLiteral("Dahl");
    }
    TLeader from;
    TLeader to;
    TOffer offer{&from, &to};
};

} // namespace

TEST(OfferTerms, EveryKindHasItsNameAndDescriptionAndTheNameLeadsBackToTheKind) {
    ASSERT_EQ(std::size(termRows), static_cast<std::size_t>(TOffer::TermKindCount));
    for (const TTermRow& row : termRows) {
        SCOPED_TRACE(row.kind);
        EXPECT_EQ(TOffer::TermKindText(row.kind), Text(row.name));
        EXPECT_EQ(TOffer::TermDescription(row.kind), Text(row.description));
        EXPECT_EQ(TOffer::TermKindFromText(Text(row.name)), row.kind);
    }
}

TEST(OfferTerms, NumbersThatAreNoKindHaveNoTextAndNearMissNamesNoKind) {
    for (int kind : {-1, 19, 1000}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(TOffer::TermKindText(kind), QString());
        EXPECT_EQ(TOffer::TermDescription(kind), QString());
    }
    for (const char* text : {"coalition", "Coalition ", "Offer >VP Slot", "", "19"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TOffer::TermKindFromText(Text(text)), -1);
    }
}

TEST_F(Offers, TermsOfKindsOutsideTheNineteenAreRefusedWhereTheyEnter) {
    EXPECT_FALSE(offer.AddTerm(Term(19), true));
    EXPECT_FALSE(offer.AddTerm(Term(-1), false));
    EXPECT_FALSE(offer.AddTerm(Term(TOffer::TermKindFromText(QStringLiteral("Alliance"))), true));
    EXPECT_FALSE(offer.AddTerm(nullptr, true));
    EXPECT_TRUE(offer.GivenTerms().empty());
    EXPECT_TRUE(offer.ReceivedTerms().empty());
    EXPECT_TRUE(offer.AddTerm(Term(18), false));
    EXPECT_EQ(Kinds(offer.ReceivedTerms()), std::vector<int>{18});
}

TEST_F(Offers, RemovingATermKeepsTheOrderOfTheRestAndLeavesTheOtherSideAlone) {
    for (int kind : {6, 9, 6, 1})
        offer.AddTerm(Term(kind), true);
    offer.AddTerm(Term(6), false);
    const TOfferTerm* secondGiven = offer.GivenTerms()[1].get();
    offer.RemoveTerm(secondGiven);
    EXPECT_EQ(Kinds(offer.GivenTerms()), (std::vector<int>{6, 6, 1}));
    EXPECT_EQ(Kinds(offer.ReceivedTerms()), std::vector<int>{6});

    // The first given term of the kind goes, never the received one of the same kind.
    offer.RemoveTerm(offer.GivenTerms()[0].get());
    EXPECT_EQ(Kinds(offer.GivenTerms()), (std::vector<int>{6, 1}));
    EXPECT_EQ(offer.ReceivedTerms().size(), 1u);

    offer.RemoveTerm(offer.ReceivedTerms()[0].get());
    EXPECT_TRUE(offer.ReceivedTerms().empty());
    EXPECT_EQ(Kinds(offer.GivenTerms()), (std::vector<int>{6, 1}));
}

TEST_F(Offers, RemovingATermTheOfferDoesNotHoldChangesNothing) {
    offer.AddTerm(Term(1), true);
    const TOfferTerm stranger;
    offer.RemoveTerm(&stranger);
    offer.RemoveTerm(nullptr);
    EXPECT_EQ(Kinds(offer.GivenTerms()), std::vector<int>{1});
}

TEST_F(Offers, FindingATermLooksAtTheGivenSideFirstAndTheEarliestTerm) {
    EXPECT_FALSE(offer.HasTerm(6));
    EXPECT_EQ(offer.FindTerm(6), nullptr);
    offer.AddTerm(Term(6), false);
    EXPECT_TRUE(offer.HasTerm(6));
    offer.AddTerm(Term(6), true);
    offer.AddTerm(Term(6), true);
    EXPECT_EQ(offer.FindTerm(6), offer.GivenTerms()[0].get());
    EXPECT_EQ(offer.FindTerm(13), nullptr);
}

TEST_F(Offers, OnlyTermNeedsTermsAllOfTheKindAndNoMorePointsAskedThanGiven) {
    struct TCase {
        const char* what;
        std::vector<int> given;
        std::vector<int> received;
        int givenPips;
        int receivedPips;
        bool only;
    };
    const TCase cases[] = {
        {"no terms, points given", {}, {}, 5, 0, false}, {"one withdrawal", {13}, {}, 0, 0, true},
        {"more points asked", {13}, {}, 0, 1, false},    {"equal points", {13}, {}, 3, 3, true},
        {"two withdrawals", {13, 13}, {}, 0, 0, true},   {"another kind beside it", {13, 0}, {}, 0, 0, false},
        {"on the received side", {}, {13}, 0, 0, true},  {"another kind received", {13}, {6}, 0, 0, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        TOffer deal(&from, &to);
        for (int kind : c.given)
            deal.AddTerm(Term(kind), true);
        for (int kind : c.received)
            deal.AddTerm(Term(kind), false);
        deal.GivenPips = c.givenPips;
        deal.ReceivedPips = c.receivedPips;
        EXPECT_EQ(deal.HasOnlyTerm(13), c.only);
    }
}

TEST_F(Offers, DescriptionsFollowWhatEachSideHolds) {
    struct TCase {
        const char* what;
        int givenPips;
        std::vector<int> given;
        int receivedPips;
        std::vector<int> received;
        QStringList lines;
    };
    const QString header = QStringLiteral("Ada Berg is offering ...");
    const TCase cases[] = {
        {"nothing either side", 0, {}, 0, {}, {header, "nothing"}},
        {"points and terms for a term",
         3,
         {6, 2},
         0,
         {8},
         {header, "3 PIPs", " + Coalition", " + Offer > Endorsement", "", "In return for ...",
          "Receive > VP Slot"}},
        {"nothing for one point", 0, {}, 1, {}, {header, "nothing", "In return for ...", "1 PIP"}},
        {"terms without points", 0, {1, 6}, 0, {}, {header, "Non-Aggression Pact", " + Coalition"}},
        {"one point and one term", 1, {13}, 0, {}, {header, "1 PIP", " + Offer > Withdrawal"}},
        {"points both ways",
         2,
         {},
         4,
         {14},
         {header, "2 PIPs", "", "In return for ...", "4 PIPs", " + Receive > Withdrawal"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        TOffer deal(&from, &to);
        deal.GivenPips = c.givenPips;
        deal.ReceivedPips = c.receivedPips;
        for (int kind : c.given)
            deal.AddTerm(Term(kind), true);
        for (int kind : c.received)
            deal.AddTerm(Term(kind), false);
        QStringList lines;
        deal.Describe(lines);
        EXPECT_EQ(lines, c.lines);
    }
}

TEST_F(Offers, DescribingAppendsToWhatTheListHeldEachTime) {
    offer.GivenPips = 2;
    QStringList lines{QStringLiteral("earlier")};
    offer.Describe(lines);
    offer.Describe(lines);
    EXPECT_EQ(lines, (QStringList{"earlier", "Ada Berg is offering ...", "2 PIPs", "Ada Berg is offering ...",
                                  "2 PIPs"}));
}

TEST(OfferDescription, AnOfferNamingNoLeaderDescribesItselfWithoutOne) {
    TOffer offer(nullptr, nullptr);
    offer.ReceivedPips = 2;
    QStringList lines;
    offer.Describe(lines);
    EXPECT_EQ(lines, (QStringList{"Offering ...", "nothing", "In return for ...", "2 PIPs"}));
}
