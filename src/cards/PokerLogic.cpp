/*
 * Gives the static wild-card list its single definition, which starts empty.
 */
#include "cards/PokerLogic.h"

std::vector<int> PokerLogic::m_WildCards;
