// Pointer events as the interface receives them. A component that implements one of the handler
// interfaces below receives that event for its object; a press goes to the nearest handler at or
// above the object under the pointer, and the matching release goes to that same handler, naming
// the object under the pointer at release. The pointer behaves like a finger: it enters and
// leaves objects only while pressed, and leaves everything when lifted.
#pragma once

#include "platform/core/game_object.h"
#include "platform/core/vector.h"

namespace Platform::UI {

struct PointerEventData {
    Vector2 position;             // screen point now
    Vector2 pressPosition;        // screen point of the press
    GameObject* currentObject = nullptr;  // the object under the pointer now, or nullptr
    GameObject* pressObject = nullptr;    // the handler that received the press, or nullptr
    GameObject* enterObject = nullptr;    // for enter and leave: the object entered or left
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    // Pressed and released over the same handler.
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& event) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& event) = 0;
};

}  // namespace Platform::UI
