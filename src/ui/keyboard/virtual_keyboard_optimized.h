// The game's on-screen keyboard. It builds the keys of the game language once (Setup) and then
// only reports what is typed: letters through OnKeyTyped, backspace, dash and space through
// OnSpecialKeyTyped. It never edits text. A key types where the finger is lifted; a repeatable
// special key fires when pressed and again while held. Letters, "-", " ", Backspace and Enter of
// a physical keyboard type the same way, through the same enabled keys (Enter is the input
// field's: input_textfield.h).
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "rules/models/keyboard_layouts.h"
#include "rules/models/locale.h"
#include "platform/core/callback_list.h"
#include "platform/sequences/routine.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/input.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_transform.h"
#include "ui/keyboard/key_button_optimized.h"
#include "ui/keyboard/space_key_button_optimized.h"
#include "ui/keyboard/function_key_button_optimized.h"

namespace Vantle::UI {

using KeyboardLayout = Models::KeyboardLayout;

class VirtualKeyboardOptimized : public Platform::Component,
                                 public Platform::UI::IPointerDownHandler,
                                 public Platform::UI::IPointerUpHandler {
public:
    using SpecialType = SpecialKeyButtonOptimized::Type;
    // Makes one letter key under the parent (the design's key template).
    using KeyTemplate = std::function<KeyButtonOptimized*(Platform::GameObject& parent)>;

    static constexpr const KeyboardLayout& AZERTYLayout = Models::AZERTYLayout;
    static constexpr const KeyboardLayout& QWERTYLayout = Models::QWERTYLayout;
    static constexpr const KeyboardLayout& GERMAN_QWERTZLayout = Models::GERMAN_QWERTZLayout;
    static constexpr const KeyboardLayout& TURKISH_QLayout = Models::TURKISH_QLayout;
    static constexpr const KeyboardLayout& RUSSIAN_JCUKENLayout = Models::RUSSIAN_JCUKENLayout;
    static constexpr const KeyboardLayout& LATINAMERICA_SPANISH_QWERTYLayout = Models::LATINAMERICA_SPANISH_QWERTYLayout;
    // Margin taken off the canvas width and the container height before sizing the keys.
    static constexpr float SPACE_BETWEEN_KEY = 5.0f;
    // Hold time before a held repeatable key fires again, then the time between repeats.
    static constexpr double RepeatDelay = 0.4;
    static constexpr double RepeatInterval = 0.125;

    // The layout of the locale's language (QWERTY for any language without one of its own).
    static const KeyboardLayout& GetLocalizedLayout(const Models::Locale& locale);

    Platform::CallbackList<char16_t> OnKeyTyped;
    Platform::CallbackList<SpecialType> OnSpecialKeyTyped;

    // Parts of the screen design.
    Platform::Ref<Platform::UI::RectTransform> canvas;
    KeyTemplate keyTemplate;
    Platform::Ref<Platform::UI::CanvasGroup> canvasGroup;
    Platform::Ref<Platform::UI::RectTransform> keyContainer;
    Platform::Ref<SpaceKeyButtonOptimized> spaceKey;
    Platform::Ref<SpecialKeyButtonOptimized> leftSpecialKey;
    Platform::Ref<SpecialKeyButtonOptimized> rightSpecialKey;

    // Builds every key for the locale and lifts every restriction; a second call rebuilds.
    void Setup(const Models::Locale& locale);
    // Switches the whole keyboard on or off, applying the stored predictions.
    void ToggleInteraction(bool enable);
    // Every key enabled, no prediction set, space bar not wanted.
    void ClearPredictions();
    // Enables exactly the keys whose characters are in `characters` ("-" for the dash key), the
    // space bar as asked and always backspace; keeps a copy of the set.
    void RefreshPredictions(const std::set<char16_t>& characters, bool enableSpace);
    // Marks the space bar wanted and enables it.
    void EnableSpaceKey();
    // Raises OnKeyTyped(key).
    void OnKeyClicked(char16_t key);
    // Raises OnSpecialKeyTyped(type).
    void OnSpecialKeyClicked(SpecialType type);

    void OnPointerDown(const Platform::UI::PointerEventData& event) override;
    void OnPointerUp(const Platform::UI::PointerEventData& event) override;

    // The key of a character, or nullptr.
    KeyButtonOptimized* KeyFor(char16_t character) const;
    std::size_t KeyCount() const { return _keysMap.size(); }
    float LetterWidth() const { return _letterWidth; }
    float LetterHeight() const { return _letterHeight; }
    const std::optional<std::set<char16_t>>& LastPredictedCharacters() const { return _lastPredictedCharacters; }
    bool IsRepeating() const { return _repeatCoroutine.IsRunning(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ClearKeys();
    void PlaceLetterRows(const KeyboardLayout& layout);
    void PlaceSpecialKeys();
    bool Matches(const KeyButtonOptimized& key, const std::set<char16_t>& characters) const;
    void StopRepeat();
    Platform::Routine RepeatSpecialKey(SpecialType type);
    void OnDeviceText(const std::u16string& text);
    void OnDeviceKey(Platform::UI::Input::KeyCode key);

    float _letterWidth = 0;
    float _letterHeight = 0;
    bool _shouldDisplaySpace = false;
    std::optional<std::set<char16_t>> _lastPredictedCharacters;
    std::map<char16_t, Platform::Ref<KeyButtonOptimized>> _keysMap;
    bool _repeatableButtonTouched = false;
    Platform::RoutineHandle _repeatCoroutine;
    std::optional<Models::Locale> _locale;
    Platform::SubscriptionId _textSubscription{};
    Platform::SubscriptionId _keySubscription{};
};

}  // namespace Vantle::UI
