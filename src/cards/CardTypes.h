// A card's value and suit as the game stores them (plain ints), and the card
// number that orders cards by value first and suit second.
#pragma once

enum eCardValue : int {
    CARD_VALUE_TWO = 0,
    CARD_VALUE_THREE = 1,
    CARD_VALUE_FOUR = 2,
    CARD_VALUE_FIVE = 3,
    CARD_VALUE_SIX = 4,
    CARD_VALUE_SEVEN = 5,
    CARD_VALUE_EIGHT = 6,
    CARD_VALUE_NINE = 7,
    CARD_VALUE_TEN = 8,
    CARD_VALUE_JACK = 9,
    CARD_VALUE_QUEEN = 10,
    CARD_VALUE_KING = 11,
    CARD_VALUE_ACE = 12,
    CARD_VALUE_JOKER = 13,
};

enum eCardSuit : int {
    CARD_SUIT_NONE = 0,
    CARD_SUIT_CLUBS = 1,
    CARD_SUIT_DIAMONDS = 2,
    CARD_SUIT_HEARTS = 3,
    CARD_SUIT_SPADES = 4,
};

inline constexpr int CARD_VALUES_PER_SUIT = 13;  // two to ace
inline constexpr int CARD_SUITS = 4;
inline constexpr int CARD_VALUE_COUNT = 14;  // the joker included
