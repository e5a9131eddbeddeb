#pragma once
// The two scales of leader and vice-leader ratings: levels 0 to 10 as the game uses them, and the older
// five-point levels 1 to 5 that campaign files still carry beside them. Kept apart from the store so that
// the game model's leader can take them over unchanged.

// 1, 2, 3, 4, 5 give 1, 3, 5, 7, 9. Levels between are placed on the same line (2.5 gives 4), and levels
// outside 1 to 5 count as the nearest end, so a hand-made file never yields a rating outside 1 to 9;
// a NaN gives 5, the middle of the scale.
double FivePointToTenPoint(double level);
// Bands with inclusive upper bounds: up to 1 gives 1, up to 3 gives 2, up to 6 gives 3, up to 8 gives 4,
// anything higher (and NaN) gives 5. Taking a five-point level up and back down gives it unchanged.
double TenPointToFivePoint(double level);

namespace tinyxml2 {
class XMLElement;
}

// Where a rating of an "attributes" element is written, found without writing anything into the document
// (the store's getters write the defaults they use). The level is the attribute's text, or the element's
// text when Attribute is null; no element means the rating is not there and reads 5.
struct TRatingSource {
    const tinyxml2::XMLElement* Element = nullptr;
    const char* Attribute = nullptr;
    // The level is on the five-point scale (FivePointToTenPoint turns it into a ten-point level).
    bool FivePoint = false;
};
// As the store's leader getters find it: the ten-point element, else the older form of the legacy name.
TRatingSource FindLeaderRating(const tinyxml2::XMLElement* attributes, const char* tenPointName,
                               const char* legacyName);
// As the store's vice-leader getters find it: the ten-point element, else the legacy element's text or,
// when that is empty, its "general" attribute.
TRatingSource FindViceLeaderRating(const tinyxml2::XMLElement* attributes, const char* tenPointName,
                                   const char* legacyName);
