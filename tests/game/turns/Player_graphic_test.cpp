#include "Game_engine.h"

#include "../people/Party_world.h"
#include "Colours.h"
#include "Message_service.h"

#include <gtest/gtest.h>
#include <QImage>

namespace {

constexpr TAlphaColor Background = 0xFF000000u;

class PlayerGraphicTest : public testing::Test {
protected:
    TPartyWorld world;
    TLeader* own = world.AddCandidate(QStringLiteral("A"));
    TLeader* rival = world.AddCandidate(QStringLiteral("B"));
    QImage map{40, 40, QImage::Format_ARGB32};
    THeadlessMessageService messages;
    TMessageServiceScope scope{messages};

    void SetUp() override {
        world.party->MediumColor = MakeColour(255, 255, 255);
        own->MediumColor = MakeColour(60, 120, 200);
        map.fill(Background);
    }
    TAlphaColor At(int x, int y) const { return map.pixel(x, y); }
    QImage Drawn(int mode, int x, int y) {
        map.fill(Background);
        world.engine.DrawPlayerGraphic(mode, own->Player, map, x, y);
        return map;
    }
};

} // namespace

TEST_F(PlayerGraphicTest, TheMarkerIsABannerOfThreePanelsOnAPole) {
    world.engine.DrawPlayerGraphic(0, own->Player, map, 0, 0);
    const TAlphaColor fill = MakeColour(54, 108, 180);
    const TAlphaColor edge = MakeColour(36, 72, 121);
    EXPECT_EQ(At(17, 1), MakeColour(128, 128, 128));
    EXPECT_EQ(At(18, 1), MakeColour(255, 255, 255));
    EXPECT_EQ(At(17, 21), MakeColour(128, 128, 128));
    EXPECT_EQ(At(17, 22), Background) << "the pole ends at row 21";
    EXPECT_EQ(At(4, 0), edge);
    EXPECT_EQ(At(12, 0), edge);
    EXPECT_EQ(At(6, 5), fill);
    EXPECT_EQ(At(0, 0), Background) << "the side panels hang a row lower";
    EXPECT_EQ(At(19, 1), Background);

    EXPECT_EQ(Drawn(1, 0, 0), Drawn(0, 0, 0)) << "the running mate's marker has the same size";
    EXPECT_EQ(Drawn(0, -5, -3), Drawn(0, 0, 0)) << "negative corners move to the picture's edge";
    EXPECT_TRUE(messages.logged.isEmpty());
}

TEST_F(PlayerGraphicTest, APartyWithOneCandidateLeftShowsThePartysColour) {
    world.engine.DrawPlayerGraphic(0, own->Player, map, 0, 0);
    EXPECT_EQ(At(6, 5), MakeColour(54, 108, 180)) << "a contested race shows the candidate's colour";

    rival->Player->Eliminated = true;
    world.engine.DrawPlayerGraphic(0, own->Player, map, 0, 0);
    EXPECT_EQ(At(6, 5), MakeColour(230, 230, 230));
    EXPECT_EQ(At(4, 0), MakeColour(155, 155, 155));
}

TEST_F(PlayerGraphicTest, AMarkerAtTheEdgeIsClippedAndABadModeIsLoggedWithoutDrawing) {
    world.engine.DrawPlayerGraphic(0, own->Player, map, 30, 30);
    EXPECT_EQ(At(34, 30), MakeColour(36, 72, 121)) << "the part inside the picture is drawn";
    EXPECT_EQ(At(36, 35), MakeColour(54, 108, 180));

    map.fill(Background);
    const QImage before = map;
    world.engine.DrawPlayerGraphic(2, own->Player, map, 0, 0);
    EXPECT_EQ(map, before);
    EXPECT_EQ(messages.logged, QStringList{QStringLiteral("error in TGameEngine::DrawPlayerGraphic")});
    EXPECT_TRUE(messages.shown.empty()) << "no message box";

    TGameEngine other;
    TPlayer stranger(&other);
    stranger.Leader = own;
    world.engine.DrawPlayerGraphic(0, &stranger, map, 0, 0);
    EXPECT_EQ(map, before) << "a player of another game is not drawn";
}
