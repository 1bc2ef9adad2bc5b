#include "demo/break_question.h"

namespace {

constexpr const char* kBreakQuestions[] = {
    "Skip this\nIntroduction?",
    "Return to the\nmain screen?",
    "Do you want to exit\nTAZU Guided Tour?",
};

}  // namespace

const char* BreakQuestion = kBreakQuestions[0];

void SelectBreakQuestion(int16_t index) { BreakQuestion = kBreakQuestions[index]; }

void ReturnToMainScreen() { throw BreakReturn{}; }
