// A form's published methods, looked up by the names its definition's events
// give: each form lists its handlers once, in a table beside its unit.
#pragma once
#include "platform/toolkit/Object.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>


template <class Form, std::size_t N>
using PublishedMethods = std::array<std::pair<std::string_view, void (Form::*)(TObject*)>, N>;

// The handler published under `name`, bound to `form`, or none.
template <class Form, std::size_t N>
TNotifyEvent FindPublishedMethod(Form& form, const PublishedMethods<Form, N>& published,
                                 std::string_view name) {
    for (const auto& [n, handler] : published)
        if (n == name) return [&form, handler](TObject* sender) { (form.*handler)(sender); };
    return {};
}
