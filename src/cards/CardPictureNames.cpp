/*
 * Builds picture names by joining a folder prefix, a suit part, a value part and the extension,
 * without checking that such a picture exists. Range checks come before the table reads, so a
 * number outside a table yields an empty part.
 */
#include "cards/CardPictureNames.h"

#include "cards/CardTypes.h"

#include <array>

namespace CardPictureNames {

namespace {

const char* prefix(bool altCards) { return altCards ? "altCards/" : ""; }

std::string valuePart(int value) {
    static const std::array<const char*, CARD_VALUE_COUNT> names = {"2", "3",  "4", "5", "6", "7", "8",
                                                                    "9", "10", "J", "Q", "K", "A", "joker"};
    return value >= 0 && value < CARD_VALUE_COUNT ? names[static_cast<std::size_t>(value)] : "";
}

std::string suitPart(int suit) {
    static const std::array<const char*, CARD_SUITS> names = {"club", "diamond", "heart", "spade"};
    // Suits count from 1 because 0 means none, hence the shift: hearts, 3, reads entry 2.
    return suit >= CARD_SUIT_CLUBS && suit <= CARD_SUIT_SPADES ? names[static_cast<std::size_t>(suit - 1)] : "";
}

bool isRedSuit(int suit) { return suit == CARD_SUIT_DIAMONDS || suit == CARD_SUIT_HEARTS; }

}  // namespace

std::string face(int value, int suit, bool altCards) {
    // A joker's name has no suit part; the suit just picks the picture, and a joker without a suit
    // becomes "joker.png".
    if (value == CARD_VALUE_JOKER) {
        const bool pictureTwo = suit == CARD_SUIT_CLUBS || suit == CARD_SUIT_HEARTS;
        const bool pictureOne = suit == CARD_SUIT_DIAMONDS || suit == CARD_SUIT_SPADES;
        return prefix(altCards) + valuePart(value) + (pictureTwo ? "2" : pictureOne ? "1" : "") + ".png";
    }
    // Value 8 with suit 3 gives "heart10.png".
    return prefix(altCards) + suitPart(suit) + valuePart(value) + ".png";
}

// The prefix is a plain C string, so it is wrapped first to make + join text.
std::string back(bool altCards) { return std::string(prefix(altCards)) + "back00.png"; }

std::string shadow(bool altCards) { return std::string(prefix(altCards)) + "cardShadow.png"; }

std::string wild(int suit, bool altCards) {
    // A card without a suit gets the black overlay.
    return std::string(prefix(altCards)) + "wild" + (isRedSuit(suit) ? "Red" : "Black") + ".png";
}

}  // namespace CardPictureNames
