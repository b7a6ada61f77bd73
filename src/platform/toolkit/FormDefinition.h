// Window definitions as declared data: the window's own settings and its
// elements, in creation order, with their stored settings and pictures. Reading
// a definition creates the elements; handlers are wired by name, as the window
// class publishes them.
#pragma once
#include "platform/drawing/Color.h"
#include "platform/drawing/Font.h"
#include "platform/toolkit/Form.h"
#include "platform/toolkit/Input.h"

#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

enum class TElementKind { Shape, Image, Label, Button, GifAnimator };

// The stored Picture.Data block of a picture element, or the stored Image.Data
// block of an animation control.
using TPictureDataSource = std::span<const std::uint8_t> (*)();

struct TElementDecl {
    TElementKind kind;
    const char* name;
    int left, top, width, height;
    bool visible = true;
    TCursor cursor = TCursor::crDefault;
    const char* onClick = nullptr; // handler name, as the window class publishes it
    TColor brushColor = clWhite;   // shapes
    const char* caption = nullptr; // labels and buttons, Windows-1252
    const TFont* font = nullptr;   // labels; nullptr takes the window's font
    bool transparent = false;      // labels
    TPictureDataSource picture = nullptr;
    // Animation controls; the block must last as long as the program, as the
    // built-in art does: it is decoded where it lies at the first painting.
    TPictureDataSource imageData = nullptr;
};

struct TFormDecl {
    const char* caption;
    TFormBorderStyle borderStyle;
    TBorderIcons borderIcons;
    TPosition position;
    int left, top;
    int clientWidth, clientHeight;
    TColor color;
    TFont font;
    bool autoScroll;
    const char* onCreate; // handler names, or nullptr
    const char* onActivate;
    std::span<const TElementDecl> elements;
};

// Finds a published handler of the window class by its name.
using TMethodResolver = std::function<TNotifyEvent(std::string_view name)>;

// Applies the window settings and creates the elements in order. Throws
// std::runtime_error for a handler name the class does not publish or a
// picture block that cannot be read.
void ReadFormDefinition(TForm& form, const TFormDecl& decl, const TMethodResolver& methods);

// The published element `name` of `form`, of kind T; throws when the
// definition lacks it.
template <class T> T* PublishedElement(const TForm& form, std::string_view name) {
    auto* element = dynamic_cast<T*>(form.FindComponent(name));
    if (!element || element->Name() != name)
        throw std::runtime_error("window definition lacks the element " + std::string(name));
    return element;
}
