/*
 * Tests the layer between the game and SDL: input events, the mapping between window and layout,
 * window sizes, asset loading, sound and local advertisements. The input and viewport tests share
 * one geometry, a layout of 1280 by 800 scaled to fit and centred in the window. The asset, sound
 * and mixer tests load the real assets folder, or a damaged copy of it. The input translator and
 * the ad client keep state between calls, so the order of the steps in their tests is part of what
 * is tested.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <fstream>

#include "platform/input.h"
#include "platform/local_ads.h"
#include "platform/mixer.h"
#include "platform/viewport.h"
#include "resources/recursos.h"
#include "support/damage.h"
#include "support/scratch_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace nocteval;
using runtime::InputEvent;
using Kind = InputEvent::Kind;

SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    // The type is the first field of each member of the SDL_Event union, so setting it here sets
    // it for the whole event.
    event.button.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x) {
    SDL_Event event{};
    event.tfinger.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = id;
    // SDL gives a finger's place as a fraction of the window, not in pixels: 0.5 in a window 800
    // wide is pixel 400.
    event.tfinger.x = x;
    event.tfinger.y = 0.5F;
    return event;
}

SDL_Event key(SDL_Keycode code) {
    SDL_Event event{};
    event.key.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    return event;
}

SDL_Event focus_lost() {
    SDL_Event event{};
    event.window.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    return event;
}

TEST(Input, HasOnePointerMappedThroughTheLetterbox) {
    // Half the scale, with a margin of 80 pixels on either side.
    const runtime::Size window{800, 400};
    // Window pixel 90, 10 becomes (90 - 80) * 2 + 1 = 21 across and 10 * 2 + 1 = 21 down, the
    // added one being the middle of a pixel at half scale. A release outside the layout is still
    // passed on, unclamped, so that the press before it comes to an end.
    const std::pair<SDL_Event, std::optional<InputEvent>> events[] = {
        {mouse(SDL_MOUSEBUTTONDOWN, 90, 10, SDL_BUTTON_RIGHT), {}},
        {mouse(SDL_MOUSEBUTTONDOWN, 90, 10), {{Kind::press, {21, 21}}}},
        {finger(SDL_FINGERDOWN, 1, 0.5F), {}},
        {mouse(SDL_MOUSEBUTTONUP, -20, 500), {{Kind::release, {-199, 1001}}}},
        {finger(SDL_FINGERUP, 1, 0.5F), {}},
        {mouse(SDL_MOUSEBUTTONDOWN, 400, 200, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), {}},
        {finger(SDL_FINGERDOWN, 2, 0.5F), {{Kind::press, {641, 401}}}},
        {finger(SDL_FINGERDOWN, 3, 0.75F), {}},
        {finger(SDL_FINGERUP, 3, 0.75F), {}},
        {finger(SDL_FINGERMOTION, 2, 0.25F), {{Kind::move, {241, 401}}}},
        {finger(SDL_FINGERUP, 2, 0.25F), {{Kind::release, {241, 401}}}},
        {focus_lost(), {}},
        {mouse(SDL_MOUSEBUTTONDOWN, 90, 10), {{Kind::press, {21, 21}}}},
        {focus_lost(), {{Kind::cancel}}},
        {finger(SDL_FINGERDOWN, 4, 0.5F), {{Kind::press, {641, 401}}}},
        {key(SDLK_SPACE), {}},
        {key(SDLK_AC_BACK), {{Kind::back_key}}},
    };
    // One translator sees all the events, because each answer depends on who holds the pointer.
    // While the mouse or a finger holds it, other fingers are ignored down to their release.
    // Losing the focus cancels a press only if there is one, and frees the pointer for the next.
    InputTranslator translator;
    for (const auto& step : events) {
        EXPECT_EQ(translator.translate(step.first, window), step.second)
            << "event " << &step - events;
    }
}

TEST(Viewport, CentresTheLayoutInAnyWindowAndMapsATouchBackOntoIt) {
    // A window, where the layout's top left and bottom right corners fall in it, and the layout's
    // pixel under the middle of the window's pixel at that top left corner.
    const std::tuple<runtime::Size, runtime::Point, runtime::Point, runtime::Point> windows[] = {
        {{1280, 800}, {0, 0}, {1280, 800}, {0, 0}},
        {{800, 400}, {80, 0}, {720, 400}, {1, 1}},
        {{640, 600}, {0, 100}, {640, 500}, {1, 1}},
        {{2560, 1000}, {480, 0}, {2080, 1000}, {0, 0}},
    };
    // In 2560 by 1000 the scale is 1000 / 800 = 1.25, so the layout is 1600 wide and leaves 480 on
    // either side. The middle of the first pixel is then 0.5 / 1.25 = 0.4, which is layout pixel
    // 0; at half scale it is 0.5 / 0.5 = 1.
    for (const auto& [window, top_left, bottom_right, touched] : windows) {
        const Viewport viewport(window);
        EXPECT_EQ(viewport.to_window(runtime::Point{0, 0}), top_left) << window.width;
        EXPECT_EQ(viewport.to_window(runtime::Point{1280, 800}), bottom_right) << window.width;
        EXPECT_EQ(viewport.to_logical(top_left), touched) << window.width;
        // The bottom right corner is one past the layout, so the last pixel inside it is one less
        // each way.
        EXPECT_EQ(viewport.to_logical(bottom_right - runtime::Point{1, 1}),
                  (runtime::Point{1279, 799}))
            << window.width;
    }
}

TEST(Window, OpensAsLargeAsFitsAndMayShrinkOnlyToAUsableSize) {
    // The display's usable area, the opening size and the minimum.
    const std::tuple<runtime::Size, runtime::Size, runtime::Size> displays[] = {
        {{2560, 1440}, {1280, 800}, {768, 480}}, {{1280, 800}, {1280, 800}, {768, 480}},
        {{1366, 705}, {1128, 705}, {768, 480}},  {{800, 480}, {768, 480}, {768, 480}},
        {{800, 450}, {720, 450}, {720, 450}},
    };
    // The opening size keeps the layout's shape and does not exceed 1280 by 800: a height of 705
    // allows 705 * 1.6 = 1128 across. The minimum is 768 by 480 unless the window opens smaller,
    // as with 720 by 450, where it is the opening size itself.
    for (const auto& [usable, opening, minimum] : displays) {
        EXPECT_EQ(opening_size(usable), opening) << usable.width << " x " << usable.height;
        EXPECT_EQ(minimum_size(opening), minimum) << usable.width << " x " << usable.height;
    }
}

TEST(Assets, ADamagedFileIsNamedBeforeAGameCanStart) {
    const std::pair<fs::path, void (*)(const fs::path&)> damages[] = {
        {"images/mas.2.svg", cut_in_half},
        {"images/puerta.0.svg", fill_between_the_ends},
        {"images/tablero_peque_o.png", cut_in_half},
        {"images/menu_peque_o.png", spoil_a_byte_in_the_middle},
        {"sounds/gong.wav", cut_in_half},
    };
    // The undamaged folder must pass first, or the failures below could have another cause than
    // the damage.
    EXPECT_NO_THROW(Assets(assets_folder(), imagen::todas, sonido::todos).decode_every_image());
    for (const auto& [file, damage] : damages) {
        const ScratchFolder folder;
        fs::copy(assets_folder(), folder.path(), fs::copy_options::recursive);
        damage(folder.path() / file);
        // Loading and decoding both happen inside the call, so the error may come from either, but
        // its message must contain the damaged file's path within the folder.
        EXPECT_THAT(
            [&] { Assets(folder.path(), imagen::todas, sonido::todos).decode_every_image(); },
            testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(file.string())));
    }
}

TEST(Sounds, DoNotClipAndBeginAndEndInSilence) {
    const Assets assets(assets_folder(), {}, sonido::todos);
    for (const auto& [name, wav] : assets.sounds()) {
        // Skips the chunk's four-letter name and its four-byte length. Everything after that is
        // read as 16-bit samples, so the data chunk has to be the last in the file and hold at
        // least one sample.
        const std::size_t data = wav.find("data") + 8;
        std::vector<Sint16> samples((wav.size() - data) / 2);
        std::memcpy(samples.data(), &wav[data], samples.size() * 2);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The peak is taken as an int because the lowest sample, -32768, has no positive
        // counterpart in 16 bits.
        EXPECT_THAT(std::max<int>(-lowest, highest),
                    testing::AllOf(testing::Gt(5000), testing::Lt(30000)))
            << name;
        // A sound that started or stopped away from zero would click.
        EXPECT_EQ(std::pair(samples.front(), samples.back()), (std::pair<Sint16, Sint16>(0, 0)))
            << name;
    }
}

TEST(Mixer, LoopsUntilStoppedAndIsSilentWithoutADevice) {
    const Assets assets(assets_folder(), {}, sonido::todos);
    for (const auto& [driver, sounds] : {std::pair{"dummy", true}, {"none", false}}) {
        // SDL reads the driver's name when audio is opened, so it must be set before the mixer is
        // built. The dummy driver plays to no device; with the other value no device opens, and
        // the same calls must then do nothing and raise no error.
        SDL_setenv("SDL_AUDIODRIVER", driver, 1);
        Mixer mixer(assets);
        mixer.loop(sonido::latido_corazon);
        mixer.loop(sonido::alarma);
        mixer.play(sonido::coge_pieza);
        mixer.stop(sonido::alarma);
        EXPECT_FALSE(mixer.is_playing(sonido::alarma));
        EXPECT_EQ(mixer.is_playing(sonido::latido_corazon), sounds);
        mixer.stop_all();
        EXPECT_FALSE(mixer.is_playing(sonido::latido_corazon));
        // Each sound has a voice of its own.
        for (const runtime::Sound* sound : sonido::todos) mixer.loop(*sound);
        // Checked only after all the loops have started, so a sound that took over another's voice
        // would be noticed.
        for (const runtime::Sound* sound : sonido::todos)
            EXPECT_EQ(mixer.is_playing(*sound), sounds) << sound->name;
        mixer.stop_all();
    }
}

std::vector<runtime::Rect> boxes_of(const LocalAds& ads) {
    runtime::DrawList list;
    ads.draw(list);
    std::vector<runtime::Rect> boxes;
    // An advertisement may draw nothing but pictures; any other command makes std::get throw and
    // fails the test.
    for (const auto& command : list.commands())
        boxes.push_back(std::get<runtime::PictureCommand>(command).box);
    return boxes;
}

TEST(LocalAds, ServeTheFoldersPicturesOnALaterFrameOrReportThatTheyCannot) {
    const ScratchFolder spoilt;
    // The file begins and ends like a PNG but has no picture between, so looking at its two ends
    // is not enough to accept it.
    std::ofstream(spoilt.path() / "banner.png")
        << "\x89PNG, whole but no picture, IEND\xAE\x42\x60\x82";
    for (const auto& [folder, loads] :
         {std::pair{assets_folder() / "ads", true}, {spoilt.path(), false}, {"", false}}) {
        SCOPED_TRACE(folder);
        LocalAds ads(folder);
        ads.initialise("unit");
        ads.add_banner("unit", 5, {60, 60});
        ads.load_interstitial();
        // Nothing is reported or drawn until the next call, which stands for a later frame. The
        // reports then come in the order of the requests, and only once.
        EXPECT_TRUE(ads.take_reports().empty());
        EXPECT_TRUE(boxes_of(ads).empty());
        EXPECT_THAT(ads.take_reports(),
                    testing::ElementsAre(
                        testing::FieldsAre("banner_load", loads, loads ? 120 : 0, loads ? 600 : 0),
                        testing::FieldsAre("interstitial_load", loads, 0, 0)));
        EXPECT_TRUE(ads.take_reports().empty());

        // The banner moves after it has loaded, so it must be drawn at its new place with its size
        // kept. The interstitial comes second in the list and so is painted over it.
        ads.move_banner({1060, 100});
        ads.show_interstitial();
        const std::vector<runtime::Rect> both{{1060, 100, 120, 600}, {0, 0, 1280, 800}};
        EXPECT_EQ(boxes_of(ads), loads ? both : std::vector<runtime::Rect>());
        ads.close_interstitial();
        ads.remove_banner();
        EXPECT_TRUE(boxes_of(ads).empty());
    }
}

}  // namespace
}  // namespace platform
