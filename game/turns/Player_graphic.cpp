#include "Game_engine.h"

#include "Colours.h"
#include "Leader.h"
#include "Message_service.h"
#include "Party.h"
#include "Player.h"

// The map marker of a campaign: a banner of three panels on a pole.

namespace {

// The marker of a candidate and of a running mate; both 17 x 25 pixels.
constexpr int MarkerWidth = 17;
constexpr int MarkerHeight = 25;

// The rectangles are clipped to the picture pixel by pixel, so that a marker near the map's edge shows in
// part rather than losing whole panels.
void Fill(TPixelData& pixels, int x1, int y1, int x2, int y2, TAlphaColor colour) {
    for (int y = y1; y < y2; ++y)
        DrawHorizontalPixelLine(pixels, x1, x2, y, colour);
}

// One row and one column more than the fill of the same corners.
void Outline(TPixelData& pixels, int x1, int y1, int x2, int y2, TAlphaColor colour) {
    DrawHorizontalPixelLine(pixels, x1, x2, y1, colour);
    DrawHorizontalPixelLine(pixels, x1, x2, y2, colour);
    DrawVerticalPixelLine(pixels, y1, y2, x1, colour);
    DrawVerticalPixelLine(pixels, y1, y2, x2, colour);
}

// The party's colour once a single candidate is left in its race, the candidate's own before.
TAlphaColor BaseColour(const TLeader& candidate) {
    const TParty* party = candidate.Party;
    if (party && party->CountActiveCandidates() == 1)
        return party->MediumColor;
    return candidate.MediumColor;
}

} // namespace

void TGameEngine::DrawPlayerGraphic(int mode, const TPlayer* player, QImage& picture, int x, int y) const {
    if (mode != 0 && mode != 1) {
        MessageService().Log(QStringLiteral("error in TGameEngine::DrawPlayerGraphic"));
        return;
    }
    const TPlayer* listed = Players.GetPlayerAt(Players.IndexOf(player));
    if (!listed || !listed->Leader)
        return;
    x = std::max(x, 0);
    y = std::max(y, 0);
    const int w = MarkerWidth;
    const int h = MarkerHeight;
    const TAlphaColor base = BaseColour(*listed->Leader);
    const TAlphaColor fill = ShadeColour(base, false, 25);
    const TAlphaColor edge = ShadeColour(base, false, 100);
    TPixelData pixels(picture);
    Fill(pixels, x, y + 1, x + w / 3, y + h / 2 + 1, fill);
    Outline(pixels, x, y + 1, x + w / 3, y + h / 2 + 1, edge);
    Fill(pixels, x + w / 3 - 1, y, x + (2 * w) / 3 + 1, y + h / 2, fill);
    Outline(pixels, x + w / 3 - 1, y, x + (2 * w) / 3 + 1, y + h / 2, edge);
    Fill(pixels, x + (2 * w) / 3, y + 1, x + w, y + h / 2 + 1, fill);
    Outline(pixels, x + (2 * w) / 3, y + 1, x + w, y + h / 2 + 1, edge);
    Fill(pixels, x + w, y + 1, x + w + 1, y + h - 3, MakeColour(128, 128, 128));
    Fill(pixels, x + w + 1, y + 1, x + w + 2, y + h - 3, MakeColour(255, 255, 255));
}
