#include "Political_unit.h"

#include "Round_trip.h"
#include "Unit_tree.h"

#include <gtest/gtest.h>

namespace {

// The tree after a day's tally and allocation, with what a save must carry through: line breaks in names and
// texts, a unit without elections, picture indexes.
class UnitBlock : public testing::Test {
protected:
    void SetUp() override {
        tree.Count(tree.n1, tree.n1->FindElection(nullptr), {{tree.a1, {50, 10, 5}}, {tree.b1, {30, 5, 0}}});
        tree.nation->TallyVotes(false);
        tree.nation->SeatsP.AllocateAll();
        tree.n2->Name = "N2\nsecond line";
        tree.n2->Description.Blurb = "A blurb\r\nover lines \\ with a backslash";
        tree.n2->Description.Cities = {"NULL", ""};
        tree.s1->Description.FillPositions = {{120, 45}, {-1, 60}};
        tree.s1->Description.Population = 1500000.5;
        tree.north->PictureIndex = 0;
        tree.south->PictureIndex = 1;
        tree.nation->PictureIndex = 2;
        lone = tree.south->AddChild(tree.MakeUnit("LONE", 0, tree.south));
    }
    TUnitTree tree;
    TPU* lone = nullptr;
};

std::vector<TPU*> Subtree(TPU* unit) {
    std::vector<TPU*> units;
    unit->CollectSubtree(units);
    return units;
}

} // namespace

TEST_F(UnitBlock, TreeRoundTripsInPreOrder) {
    std::unique_ptr<TPU> loaded;
    const QString written = ExpectRoundTrip([&](TSaveWriter& w) { tree.nation->Save(w); },
                                            [&](TSaveReader& r, TSaveWriter& w) {
                                                loaded = std::make_unique<TPU>(&tree.engine, nullptr);
                                                loaded->Load(r, tree.engine.Parties);
                                                loaded->Save(w);
                                            });
    EXPECT_TRUE(written.startsWith("NATION\n1\n2\nNORTH\n1\n2\nN1\n0\n0\n1\n"))
        << "names and kinds before children";
    EXPECT_TRUE(written.endsWith("\n2\n")) << "the universal unit's picture index last";
    ASSERT_TRUE(loaded);

    const std::vector<TPU*> before = Subtree(tree.nation);
    const std::vector<TPU*> after = Subtree(loaded.get());
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(before[i]->Name.toStdString());
        EXPECT_EQ(after[i]->Name, before[i]->Name);
        EXPECT_EQ(after[i]->Kind.GetValue(), before[i]->Kind.GetValue());
        EXPECT_EQ(after[i]->PictureIndex, before[i]->PictureIndex);
        EXPECT_EQ(after[i]->Engine, &tree.engine);
        EXPECT_EQ(after[i]->GetChildCount(), before[i]->GetChildCount());
        EXPECT_EQ(after[i]->GetElectionCount(), before[i]->GetElectionCount());
        EXPECT_EQ(after[i]->Description.Blurb, before[i]->Description.Blurb);
        for (int c = 0; c < after[i]->GetChildCount(); ++c)
            EXPECT_EQ(after[i]->GetChild(c)->Parent, after[i]);
        for (int e = 0; e < after[i]->GetElectionCount(); ++e)
            EXPECT_EQ(after[i]->GetElection(e)->Unit, after[i]);
    }
    EXPECT_EQ(loaded->GetFundamentalCount(), 4);
    EXPECT_EQ(loaded->FindByName("N2\nsecond line")->Parent->Name, "NORTH");
    EXPECT_EQ(loaded->FindByName("S1")->FindElection(tree.b)->Type, ElectionType::Caucus);
    EXPECT_EQ(loaded->FindElection(nullptr)->Seats.GetCandidateSeats(tree.a1), 1);

    ExpectEveryCutFails(written, [&](TSaveReader& r) {
        TPU unit(&tree.engine, nullptr);
        unit.Load(r, tree.engine.Parties);
    });
}

// A unit without elections writes the absent-object line; a children line that is the absent-object line
// reads as no children. A negative or oversized count is a damaged save.
TEST_F(UnitBlock, PresenceLinesAndDamagedCounts) {
    TSaveWriter writer;
    lone->Save(writer);
    const QString text = QString::fromUtf8(writer.Bytes());
    EXPECT_TRUE(text.startsWith("LONE\n0\n0\nNULL\n0\n0\n")) << text.toStdString();

    const auto load = [&](const QString& block) {
        TSaveReader reader(block.toUtf8(), "edited");
        TPU unit(&tree.engine, nullptr);
        unit.Load(reader, tree.engine.Parties);
        return unit.GetChildCount();
    };
    QString noChildren = text;
    noChildren.replace(QStringLiteral("LONE\n0\n0\n"), QStringLiteral("LONE\n0\nNULL\n"));
    EXPECT_EQ(load(noChildren), 0);
    for (const char* count : {"-3", "2", "999999"}) {
        SCOPED_TRACE(count);
        QString edited = text;
        edited.replace(QStringLiteral("LONE\n0\n0\n"), QStringLiteral("LONE\n0\n%1\n").arg(count));
        EXPECT_THROW(load(edited), EDamagedSave);
    }
    QString badElections = text;
    badElections.replace(QStringLiteral("\nNULL\n"), QStringLiteral("\n-1\n"));
    EXPECT_THROW(load(badElections), EDamagedSave);
}

// A unit named in a saved block of another part of the game must exist in the tree.
TEST_F(UnitBlock, UnitReferencesResolveByNameOrFail) {
    TSaveWriter writer;
    WriteUnitReference(writer, tree.n2);
    WriteUnitReference(writer, nullptr);
    WriteUnitReference(writer, tree.s1);
    WriteLine(writer, QStringLiteral("NOWHERE"));
    TSaveReader reader(writer.Bytes(), "refs");
    EXPECT_EQ(ReadUnitReference(reader, tree.nation), tree.n2);
    EXPECT_EQ(ReadOptionalUnitReference(reader, tree.nation), nullptr);
    EXPECT_EQ(ReadOptionalUnitReference(reader, tree.nation), tree.s1);
    EXPECT_THROW(ReadUnitReference(reader, tree.nation), EDamagedSave);
}
