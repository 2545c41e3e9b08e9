// The packaged picture names of a card: face, back, shadow and wild overlay, in
// the standard art or the alternative art under "altCards/". Names only; the
// card view loads them.
#pragma once

#include <string>

namespace CardPictureNames {

// "club2.png" ... "spadeA.png"; jokers are "joker2.png" (clubs, hearts) and
// "joker1.png" (diamonds, spades). Unknown values or suits give empty parts.
std::string face(int value, int suit, bool altCards);
std::string back(bool altCards);
std::string shadow(bool altCards);
// "wildBlack.png" for clubs and spades, "wildRed.png" for diamonds and hearts.
std::string wild(int suit, bool altCards);

}  // namespace CardPictureNames
