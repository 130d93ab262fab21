// A click or a button as the keys it types at the prompt the game waits at.
#include "platform/choices.h"

#include "platform/keys.h"

bool typeChoice(const Prompt& prompt, std::size_t index, KeyQueue& keys) {
    if (index >= prompt.choices.size()) return false;
    // At a typed line the choice is the whole answer, whatever was typed before it.
    const bool answersLine = prompt.kind == PromptKind::LineChoices;
    bool replacesLine = answersLine;
    for (const char key : prompt.choices[index].keys) {
        keys.push({static_cast<std::uint8_t>(key), false, replacesLine});
        replacesLine = false;
    }
    if (answersLine) keys.push({ENTER_KEY, false, replacesLine});
    return true;
}

bool typeClick(const Prompt& prompt, int x, int y, KeyQueue& keys) {
    if (x < 0 || y < 0 || x >= FRAME_WIDTH || y >= FRAME_HEIGHT) return false;
    switch (prompt.kind) {
        case PromptKind::AnyKey: keys.push({ENTER_KEY, false}); return true;
        case PromptKind::Line: return false;
        case PromptKind::Choices:
        case PromptKind::LineChoices: break;
    }
    for (std::size_t i = 0; i < prompt.choices.size(); ++i)
        if (prompt.choices[i].area.contains(x, y)) return typeChoice(prompt, i, keys);
    return false;
}
