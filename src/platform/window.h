#pragma once

#include <functional>
#include <iostream>
#include <string>

#include "platform/input.h"
#include "platform/painter.h"
#include "platform/sdl.h"
#include "runtime/runtime.h"

namespace platform {

class Window final : public runtime::MessageBox {
public:
    /// Throws when there is no display.
    Window(const std::string& title, const Assets& assets);

    /// Steps and paints the runtime in real time, until it ends or the window is closed. Once the
    /// first frame is on screen, and before any input is taken, it calls `shown`.
    void run(runtime::Runtime& runtime, const std::function<void()>& shown);

    void show(std::string_view message) override;

private:
    void take_events(runtime::Runtime& runtime);
    void present(const runtime::DrawList& list);

    Painter painter_;
    Subsystem video_{SDL_INIT_VIDEO};
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    InputTranslator input_;
};

class ErrorStreamLog final : public runtime::Log {
public:
    void write(std::string_view line) override { std::clog << line << '\n'; }
};

}  // namespace platform
