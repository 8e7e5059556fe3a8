/*
 * Builds the letter keys of a locale's layout, sizes them together with the special keys, and
 * turns touches and physical typing into the two typed callbacks. Setup fills _keysMap, which the
 * prediction, toggling and device text code then walk or search. The last predictions are stored
 * so that switching the keyboard off and on brings back the same enabled letters. Touch and device
 * input both end in OnKeyClicked or OnSpecialKeyClicked.
 */
#include "ui/keyboard/virtual_keyboard_optimized.h"

#include <algorithm>

#include "platform/ui/canvas.h"
#include "ui/keyboard/pointer_reach.h"

namespace Vantle::UI {

namespace {

using Platform::Vector2;
using Position = KeyButtonOptimized::Position;

constexpr char16_t DashCharacter = u'-';
constexpr char16_t SpaceCharacter = u' ';
// The special keys are a quarter wider than a letter.
constexpr float SpecialKeyWidthFactor = 1.25f;

// With both anchors at the parent's centre, the size delta is the full size and the position
// counts from that centre, which the layout arithmetic below relies on.
void Place(Platform::UI::RectTransform& rect, Vector2 size, Vector2 position) {
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
}

// A key a physical keyboard may type: enabled, and not covered by anything drawn over it.
bool Typable(const KeyButtonBase* key) { return key != nullptr && key->Interactable() && IsReachable(key->GetGameObject()); }

template <class Key>
Key* KeyUnder(const Platform::UI::PointerEventData& event) {
    // A null currentObject means the pointer is over nothing; the callers treat the null result as
    // no key.
    return event.currentObject == nullptr ? nullptr : event.currentObject->GetComponentInParent<Key>();
}

}  // namespace

const KeyboardLayout& VirtualKeyboardOptimized::GetLocalizedLayout(const Models::Locale& locale) {
    return Models::LayoutForLocale(locale);
}

void VirtualKeyboardOptimized::Setup(const Models::Locale& locale) {
    // The canvas and container sizes are read below, so pending layout has to be applied first or
    // the keys could be sized from old values.
    Platform::UI::Canvas::ForceUpdateCanvases();
    _locale = locale;
    // The old keys must go before the map is refilled, since the map is what ClearKeys uses to
    // find them.
    ClearKeys();
    const KeyboardLayout& layout = GetLocalizedLayout(locale);
    std::size_t longest = 0;
    for (std::u16string_view row : layout) longest = std::max(longest, row.size());
    const auto rows = static_cast<float>(layout.size());
    const float canvasWidth = canvas ? canvas->Size().x : 0;
    const float containerHeight = keyContainer ? keyContainer->Size().y : 0;
    // A canvas 805 wide with a longest row of 10 letters gives (805 - 5) / 10 = 80. A layout
    // without letters gives 0 instead of dividing by zero.
    _letterWidth = longest == 0 ? 0 : (canvasWidth - SPACE_BETWEEN_KEY) / static_cast<float>(longest);
    // The extra row is for the space bar: a container 305 high with three letter rows gives (305 -
    // 5) / 4 = 75.
    _letterHeight = (containerHeight - SPACE_BETWEEN_KEY) / (rows + 1);
    PlaceLetterRows(layout);
    PlaceSpecialKeys();
    // Runs last so that it also enables the new keys and drops predictions made for the previous
    // layout.
    ClearPredictions();
}

void VirtualKeyboardOptimized::ClearKeys() {
    for (auto& [character, key] : _keysMap) {
        if (KeyButtonOptimized* button = key.Get()) Platform::Destroy(&button->GetGameObject());
    }
    _keysMap.clear();
}

void VirtualKeyboardOptimized::PlaceLetterRows(const KeyboardLayout& layout) {
    if (!keyTemplate || !keyContainer) return;
    const float w = _letterWidth;
    const float h = _letterHeight;
    const float halfRows = static_cast<float>(layout.size()) / 2;
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const std::u16string_view row = layout[i];
        const bool lastRow = i + 1 == layout.size();
        const float halfRow = static_cast<float>(row.size()) / 2;
        for (std::size_t j = 0; j < row.size(); ++j) {
            KeyButtonOptimized* key = keyTemplate(keyContainer->GetGameObject());
            if (key == nullptr) continue;
            Position kind = Position::Middle;
            // The last row has the dash and backspace keys at its ends, so its letters are all
            // Middle. A single letter in another row counts as Left.
            if (!lastRow && j == 0) kind = Position::Left;
            else if (!lastRow && j + 1 == row.size()) kind = Position::Right;
            key->Link(row[j], kind, w);
            // A layout must not repeat a character: the later key would replace the earlier one
            // here, and ClearKeys could no longer find the first.
            _keysMap[row[j]] = key;
            // Centres the row on zero: 10 keys 80 wide run from -5 * 80 + 40 = -360 to 360.
            const float x = (static_cast<float>(j) - halfRow) * w + w / 2;
            // Rows go downward from the top: three rows 75 high sit at 112.5, 37.5 and -37.5,
            // which leaves -112.5 for the space bar.
            const float y = -(static_cast<float>(i) - halfRows) * h;
            Place(Platform::UI::RectOf(key->GetGameObject()), {w, h}, {x, y});
        }
    }
}

void VirtualKeyboardOptimized::PlaceSpecialKeys() {
    const float w = _letterWidth;
    const float h = _letterHeight;
    // Half of three letter rows. It lines up with PlaceLetterRows, which derives its own value
    // from the layout, when the layout has three rows.
    const float halfRows = 1.5f;
    const float canvasWidth = canvas ? canvas->Size().x : 0;
    const float specialWidth = SpecialKeyWidthFactor * w;
    // Half a key height below the centre, level with the third letter row.
    const float lastRowY = -h * (2 - halfRows);
    if (auto* space = spaceKey.Get()) {
        Place(Platform::UI::RectOf(space->GetGameObject()), {canvasWidth / 2, h}, {0, -h * (3 - halfRows)});
        space->GetGameObject().SetAsLastSibling();
    }
    if (auto* dash = leftSpecialKey.Get()) {
        dash->Link(SpecialType::Dash, SpecialKeyButtonOptimized::Position::Left, w);
        // Keeps half a gap at the canvas edge: a key 100 wide on a canvas 805 wide is centred at
        // -350, so its left edge is at -400 against the canvas edge at -402.5. Backspace mirrors
        // this.
        const float x = specialWidth / 2 - canvasWidth / 2 + SPACE_BETWEEN_KEY / 2;
        Place(Platform::UI::RectOf(dash->GetGameObject()), {specialWidth, h}, {x, lastRowY});
        dash->GetGameObject().SetAsLastSibling();
    }
    if (auto* backspace = rightSpecialKey.Get()) {
        backspace->Link(SpecialType::Backspace, SpecialKeyButtonOptimized::Position::Right, w);
        const float x = canvasWidth / 2 - specialWidth / 2 - SPACE_BETWEEN_KEY / 2;
        Place(Platform::UI::RectOf(backspace->GetGameObject()), {specialWidth, h}, {x, lastRowY});
        backspace->GetGameObject().SetAsLastSibling();
    }
}

bool VirtualKeyboardOptimized::Matches(const KeyButtonOptimized& key, const std::set<char16_t>& characters) const {
    // Compares in upper case by the rules of the game language, so the set must hold upper-case
    // characters. The culture matters: in Turkish, i becomes a dotted capital, not I.
    const char16_t upper = _locale ? _locale->Culture().ToUpper(key.GetLetter()) : key.GetLetter();
    return characters.contains(upper);
}

void VirtualKeyboardOptimized::ClearPredictions() {
    for (auto& [character, key] : _keysMap) {
        if (key) key->SetInteractable(true);
    }
    if (spaceKey) spaceKey->SetInteractable(true);
    if (leftSpecialKey) leftSpecialKey->SetInteractable(true);
    if (rightSpecialKey) rightSpecialKey->SetInteractable(true);
    _shouldDisplaySpace = false;
    // No set means no restriction, whereas an empty set would disable every letter.
    _lastPredictedCharacters.reset();
}

void VirtualKeyboardOptimized::RefreshPredictions(const std::set<char16_t>& characters, bool enableSpace) {
    for (auto& [character, key] : _keysMap) {
        if (KeyButtonOptimized* button = key.Get()) button->SetInteractable(Matches(*button, characters));
    }
    if (spaceKey) spaceKey->SetInteractable(enableSpace);
    if (leftSpecialKey) leftSpecialKey->SetInteractable(characters.contains(DashCharacter));
    if (rightSpecialKey) rightSpecialKey->SetInteractable(true);
    _shouldDisplaySpace = enableSpace;
    // A copy: the caller's set may not outlive the next refresh.
    _lastPredictedCharacters = characters;
}

void VirtualKeyboardOptimized::EnableSpaceKey() {
    // Remembered as well as applied, so the bar comes back after the keyboard is switched off and
    // on. The stored letters stay as they are.
    _shouldDisplaySpace = true;
    if (spaceKey) spaceKey->SetInteractable(true);
}

void VirtualKeyboardOptimized::ToggleInteraction(bool enable) {
    if (canvasGroup) canvasGroup->SetInteractable(enable);
    // A key held while the keyboard goes off must not go on typing into the next level.
    if (!enable) {
        _repeatableButtonTouched = false;
        StopRepeat();
    }
    // Null when no predictions are stored; the letters and the dash then follow `enable` alone.
    const std::set<char16_t>* stored = _lastPredictedCharacters ? &*_lastPredictedCharacters : nullptr;
    for (auto& [character, key] : _keysMap) {
        if (KeyButtonOptimized* button = key.Get()) button->SetInteractable(enable && (stored == nullptr || Matches(*button, *stored)));
    }
    // Follows the stored wish, not the bar's earlier state: after ClearPredictions, switching on
    // leaves the bar disabled until RefreshPredictions or EnableSpaceKey asks for it.
    if (spaceKey) spaceKey->SetInteractable(enable && _shouldDisplaySpace);
    if (leftSpecialKey) leftSpecialKey->SetInteractable(enable && (stored == nullptr || stored->contains(DashCharacter)));
    if (rightSpecialKey) rightSpecialKey->SetInteractable(enable);
}

void VirtualKeyboardOptimized::OnKeyClicked(char16_t key) { OnKeyTyped.Invoke(key); }

void VirtualKeyboardOptimized::OnSpecialKeyClicked(SpecialType type) { OnSpecialKeyTyped.Invoke(type); }

void VirtualKeyboardOptimized::OnPointerDown(const Platform::UI::PointerEventData& event) {
    SpecialKeyButtonOptimized* special = KeyUnder<SpecialKeyButtonOptimized>(event);
    if (special == nullptr || !special->Interactable() || !special->repeatable) return;
    _repeatableButtonTouched = true;
    // A second press on a repeatable key replaces the running repeat, so two coroutines never type
    // at once.
    StopRepeat();
    _repeatCoroutine = StartCoroutine(RepeatSpecialKey(special->SpecialButtonType));
}

void VirtualKeyboardOptimized::OnPointerUp(const Platform::UI::PointerEventData& event) {
    // Lifting ends the repeat wherever the finger is by then, even off the key that started it.
    _repeatableButtonTouched = false;
    StopRepeat();
    if (auto* letter = KeyUnder<KeyButtonOptimized>(event)) {
        if (letter->Interactable()) OnKeyClicked(letter->GetLetter());
        return;
    }
    if (auto* special = KeyUnder<SpecialKeyButtonOptimized>(event)) {
        // A repeatable key already typed when it was pressed, so its release must not type again.
        if (special->Interactable() && !special->repeatable) OnSpecialKeyClicked(special->SpecialButtonType);
        return;
    }
    if (auto* space = KeyUnder<SpaceKeyButtonOptimized>(event)) {
        if (space->Interactable()) OnSpecialKeyClicked(SpecialType::Space);
    }
}

void VirtualKeyboardOptimized::StopRepeat() {
    if (_repeatCoroutine.IsRunning()) StopCoroutine(_repeatCoroutine);
    _repeatCoroutine = {};
}

// Types at once, again after RepeatDelay, then at every RepeatInterval: a key held for 0.7 s types
// at about 0, 0.4, 0.525 and 0.65 s. A release within the first delay leaves just the one press.
Platform::Routine VirtualKeyboardOptimized::RepeatSpecialKey(SpecialType type) {
    OnSpecialKeyClicked(type);
    co_await Platform::WaitForSeconds(RepeatDelay);
    while (_repeatableButtonTouched) {
        OnSpecialKeyClicked(type);
        co_await Platform::WaitForSeconds(RepeatInterval);
    }
}

KeyButtonOptimized* VirtualKeyboardOptimized::KeyFor(char16_t character) const {
    const auto found = _keysMap.find(character);
    return found == _keysMap.end() ? nullptr : found->second.Get();
}

// The callbacks capture this object, so the ids are kept for OnDisable to unsubscribe with.
void VirtualKeyboardOptimized::OnEnable() {
    _textSubscription = Platform::UI::Input::OnTextTyped().Subscribe([this](const std::u16string& text) { OnDeviceText(text); });
    _keySubscription = Platform::UI::Input::OnKeyPressed().Subscribe([this](Platform::UI::Input::KeyCode key) { OnDeviceKey(key); });
}

void VirtualKeyboardOptimized::OnDisable() {
    Platform::UI::Input::OnTextTyped().Unsubscribe(_textSubscription);
    Platform::UI::Input::OnKeyPressed().Unsubscribe(_keySubscription);
    // No pointer-up may arrive once the keyboard is disabled, so a held key is let go here.
    _repeatableButtonTouched = false;
    StopRepeat();
}

// A desktop player types through the same keys: a dimmed or covered key stays silent whichever
// way it is hit.
void VirtualKeyboardOptimized::OnDeviceText(const std::u16string& text) {
    // Checks the group as well as each key, because the group can be switched off separately from
    // the keys' own state.
    if (canvasGroup && !canvasGroup->Interactable()) return;
    for (const char16_t typed : text) {
        if (typed == DashCharacter) {
            if (Typable(leftSpecialKey.Get())) OnSpecialKeyClicked(SpecialType::Dash);
            // Dash and space have their own keys and callback type, so they skip the letter lookup
            // even when their key is disabled.
            continue;
        }
        if (typed == SpaceCharacter) {
            if (Typable(spaceKey.Get())) OnSpecialKeyClicked(SpecialType::Space);
            continue;
        }
        KeyButtonOptimized* key = KeyFor(typed);
        // The exact character goes first, then its capital in the game language, so a typed "a"
        // finds a key linked as "A".
        if (key == nullptr && _locale) key = KeyFor(_locale->Culture().ToUpper(typed));
        // Reports the key's own letter rather than the typed one, so the listener gets the same
        // character as from a touch. A character without a key is dropped.
        if (Typable(key)) OnKeyClicked(key->GetLetter());
    }
}

void VirtualKeyboardOptimized::OnDeviceKey(Platform::UI::Input::KeyCode key) {
    if (key != Platform::UI::Input::KeyCode::Backspace) return;
    if (canvasGroup && !canvasGroup->Interactable()) return;
    // Reports once for each key event and does not start the repeat coroutine, which belongs to
    // touches.
    if (Typable(rightSpecialKey.Get())) OnSpecialKeyClicked(SpecialType::Backspace);
}

}  // namespace Vantle::UI
