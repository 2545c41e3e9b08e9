// The process-wide wild-card list that poker rules would fill. This game plays
// no poker: the list stays empty, so no card is ever wild. No hand evaluator here.
#pragma once

#include <vector>

class PokerLogic {
public:
    // Card numbers that count as wild.
    static std::vector<int> m_WildCards;
};
