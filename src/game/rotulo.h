/*
 * Wraps a drawing function in a runtime object; the function runs at every draw, so whatever it
 * captures by reference must outlive the object.
 */
#pragma once

#include <functional>

#include "runtime/object.h"

namespace nocteval {

/// An object that only draws.
class Rotulo final : public runtime::Object {
public:
    using Dibujo = std::function<void(runtime::DrawList&)>;

    Rotulo(runtime::Runtime& runtime, std::string_view nombre, Dibujo dibujo)
        : Object(runtime, nombre), dibujo_(std::move(dibujo)) {}

    void draw(runtime::DrawList& lista) const override { dibujo_(lista); }

private:
    Dibujo dibujo_;
};

}  // namespace nocteval
