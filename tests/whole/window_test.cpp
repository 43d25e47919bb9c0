#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "support/ad_pictures.h"
#include "support/banco.h"
#include "support/canvas.h"
#include "support/damage.h"
#include "support/scratch_folder.h"
#include "whole/process.h"

// Last, since its macros take common names.
#include <X11/Xutil.h>

namespace nocteval {
namespace {

using runtime::Rect;
using testing::Contains;
using testing::HasSubstr;

constexpr Rect description_box{730, 350, 500, 162};
constexpr Rect read_outs{204, 150, 70, 500};
constexpr Rect result_box{48, 336, 50, 130};
constexpr Rect board{291, 47, 712, 716};

void destroy_image(XImage* image) {
    XDestroyImage(image);
}

const std::vector<std::string> virtual_display{"Xvfb",    "-displayfd", "1",          "-noreset",
                                               "-screen", "0",          "1280x800x24"};

std::string display_of(Process& server) {
    std::string line;
    do {
        line = server.read_line();
    } while (line.find_first_not_of("0123456789") != std::string::npos);
    if (line.empty()) throw std::runtime_error("Xvfb did not start");
    return ':' + line;
}

/// Pictures by the names of their files.
using Pictures = std::vector<std::pair<std::string, std::string>>;

/// The real program on a display of its own. Every touch also goes to a twin without a window,
/// whose painting tells what the window has to show.
class RealWindow : public testing::Test {
protected:
    /// With the ads that it is given, which the twin never shows.
    explicit RealWindow(const Pictures& ads = {}) : program(command(ads)) {}

    void xdotool(const std::string& arguments) {
        ASSERT_EQ(Process(palabras("env DISPLAY=" + display_name + " xdotool " + arguments)).wait(),
                  0)
            << arguments;
    }

    void drag(Punto from, Punto to) {
        const auto move = [](Punto point) {
            return "mousemove " + std::to_string(point.x) + ' ' + std::to_string(point.y);
        };
        xdotool(move(from) + " mousedown 1 " + move(to) + " mouseup 1");
        twin.pulsar(from);
        twin.soltar(to);
    }

    void tap(std::string_view control) {
        drag(twin.sprite(control).position, twin.sprite(control).position);
    }

    /// Waits until the screen passes the test.
    bool shows(const std::function<bool(XImage& screen)>& test) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (std::chrono::steady_clock::now() < deadline) {
            const platform::Handle<XImage, destroy_image> screen(
                XGetImage(display.get(), DefaultRootWindow(display.get()), 0, 0, 1280, 800,
                          AllPlanes, ZPixmap));
            if (test(*screen)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    /// Waits until that area of the window looks like the twin's.
    bool shows(Rect area) {
        canvas.paint(twin.dibujo());
        return shows([&](XImage& screen) {
            return same_pixels(
                area, [&](int x, int y) { return canvas.rgb(x, y); },
                [&](int x, int y) { return XGetPixel(&screen, x, y) & 0xFFFFFF; });
        });
    }

    /// Waits until the window has that colour there.
    bool shows(Punto point, unsigned long rgb) {
        return shows([&](XImage& screen) {
            return (XGetPixel(&screen, point.x, point.y) & 0xFFFFFF) == rgb;
        });
    }

    Process server{virtual_display};
    std::string display_name = display_of(server);
    platform::Handle<Display, XCloseDisplay> display{
        platform::checked(XOpenDisplay(display_name.c_str()), "no display")};
    ScratchFolder ads_folder;
    Process program;
    Banco twin;
    Canvas canvas;

private:
    std::vector<std::string> command(const Pictures& ads) {
        for (const auto& [file, picture] : ads) std::ofstream(ads_folder.path() / file) << picture;
        // From another folder, with no sound device and none of the caller's settings.
        return {"env",
                "-i",
                "-C",
                "/",
                "DISPLAY=" + display_name,
                "SDL_AUDIODRIVER=none",
                "NOCTEVAL_ADS_DIR=" + ads_folder.path().string(),
                PROGRAM};
    }
};

TEST_F(RealWindow, PlaysAGameToMateAndLeavesByTheBackKey) {
    ASSERT_TRUE(shows(description_box));
    tap("90_minutos");
    tap("incremento_5_segundos");
    ASSERT_THAT(twin.textos(), Contains("- In each play are added 5 seconds."));
    ASSERT_TRUE(shows(description_box));

    tap("empezar_partida");
    tap("pausa_marcha");
    drag(centro("e2"), centro("e5"));
    ASSERT_THAT(twin.textos(), Contains("Ilegal move."));
    ASSERT_TRUE(shows(read_outs));

    Bando side = blancas;
    for (const std::string& move : palabras("f2f3 e7e5 g2g4 d8h4")) {
        drag(centro(move.substr(0, 2)), centro(move.substr(2)));
        tap(boton_de_reloj[side]);
        side = rival(side);
    }
    ASSERT_THAT(twin.textos(), Contains("MATE"));
    ASSERT_TRUE(shows(result_box));
    tap("ver_las_piezas");
    ASSERT_TRUE(shows(board));

    xdotool("search --name ^Nocteval.Chess$ windowfocus --sync key Escape");
    EXPECT_EQ(program.wait(), 0);
}

TEST_F(RealWindow, AsksForAMinimumSizeAndOutlivesAnySizeThatItIsGiven) {
    ASSERT_TRUE(shows(description_box));
    Process search(
        palabras("env DISPLAY=" + display_name + " xdotool search --name ^Nocteval.Chess$"));
    XSizeHints hints{};
    long supplied = 0;
    XGetWMNormalHints(display.get(), std::stoul(search.read_line()), &hints, &supplied);
    EXPECT_TRUE(hints.flags & PMinSize);
    EXPECT_EQ(std::pair(hints.min_width, hints.min_height), std::pair(768, 480));

    // With no window manager here, the window takes even the sizes below its minimum.
    for (const char* size : {"1280 12", "300 4", "10 10", "1 1", "20000 20000", "1280 800"}) {
        xdotool("search --name ^Nocteval.Chess$ windowsize --sync " + std::string(size));
        // A few frames to paint at that size.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    tap("90_minutos");
    EXPECT_TRUE(shows(description_box));
}

/// Ads whose shapes are far from their holders'.
class RealWindowWithOddAds : public RealWindow {
protected:
    RealWindowWithOddAds()
        : RealWindow({{"interstitial.svg", ad_svg(R"(width="100" height="6000")")},
                      {"banner.svg", ad_svg(R"(width="1000" height="2")")}}) {}
};

TEST_F(RealWindowWithOddAds, ShowsThemInTheirHoldersAndPlaysOn) {
    ASSERT_TRUE(shows(Punto{640, 400}, ad_colour));
    // The press that closes the interstitial reaches nothing beneath it.
    xdotool("mousemove 640 400 click 1");
    ASSERT_TRUE(shows(description_box));

    tap("empezar_partida");
    tap("pausa_marcha");
    ASSERT_TRUE(shows(Punto{1120, 400}, ad_colour));
    drag(centro("e2"), centro("e5"));
    ASSERT_THAT(twin.textos(), Contains("Ilegal move."));
    ASSERT_TRUE(shows(read_outs));

    xdotool("search --name ^Nocteval.Chess$ windowfocus --sync key Escape");
    EXPECT_EQ(program.wait(), 0);
}

void expect_one_line_and_failure(const std::string& program_file, const std::string& trouble,
                                 const std::string& display = {}) {
    // Ended if it does not end soon by itself.
    std::vector<std::string> command{"timeout", "30", "env", "-i"};
    if (!display.empty()) command.push_back("DISPLAY=" + display);
    command.push_back(program_file);
    Process program(command);
    EXPECT_THAT(program.read_line(), HasSubstr(trouble));
    EXPECT_EQ(program.read_line(), "");
    EXPECT_EQ(program.wait(), 1);
}

/// A copy of the program and its assets, with one of them damaged.
class DamagedCopy {
public:
    DamagedCopy(const std::string& asset, void (*damage)(const std::filesystem::path&)) {
        std::filesystem::copy(PROGRAM, program());
        std::filesystem::copy(std::filesystem::path(PROGRAM).parent_path() / "assets",
                              folder_.path() / "assets", std::filesystem::copy_options::recursive);
        damage(folder_.path() / "assets" / asset);
    }

    std::filesystem::path program() const { return folder_.path() / "game"; }

private:
    ScratchFolder folder_;
};

TEST(RealProgram, NamesItsTroubleInOneLine) {
    expect_one_line_and_failure(PROGRAM, "no display");

    const ScratchFolder without_assets;
    std::filesystem::copy(PROGRAM, without_assets.path() / "game");
    expect_one_line_and_failure(without_assets.path() / "game", "assets/images/fondo_menu");

    expect_one_line_and_failure(DamagedCopy("images/puerta.0.svg", fill_between_the_ends).program(),
                                "assets/images/puerta.0.svg");
    // Only decoding finds this, and it waits until the menu is on a display.
    Process server(virtual_display);
    expect_one_line_and_failure(
        DamagedCopy("images/menu_peque_o.png", spoil_a_byte_in_the_middle).program(),
        "assets/images/menu_peque_o.png", display_of(server));
}

}  // namespace
}  // namespace nocteval
