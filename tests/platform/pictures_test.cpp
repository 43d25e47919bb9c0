/*
 * Checks how advertising pictures, SVG or PNG, are judged, loaded and painted. The size that a
 * picture declares is tested first, on its bytes alone. Then each picture is written to a folder,
 * loaded by LocalAds and painted, and the pixels of the ads' colour are counted to see that it
 * fills its holder exactly or does not appear. The painter is also given the same bytes directly,
 * and must come to the same verdict as the client.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "platform/local_ads.h"
#include "support/ad_pictures.h"
#include "support/canvas.h"
#include "support/scratch_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using runtime::Rect;
using runtime::Size;

std::string read(const fs::path& file) {
    std::ostringstream contents;
    // Binary mode keeps the bytes of a PNG as they are. A file that cannot be opened gives an
    // empty string, not an error.
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    return std::move(contents).str();
}

/// A PNG of one colour all over.
std::string png(Size size) {
    const ScratchFolder folder;
    const Surface pixels = blank_surface(size);
    // The top byte makes the colour opaque.
    SDL_FillRect(pixels.get(), nullptr, 0xFF000000 | ad_colour);
    if (IMG_SavePNG(pixels.get(), (folder.path() / "picture.png").c_str()) != 0) {
        fail_with_sdl_error("cannot write a PNG");
    }
    return read(folder.path() / "picture.png");
}

std::string damaged_in_the_middle(std::string picture) {
    // Flipping bits with a nonzero mask is sure to change the byte, whatever it was, while the
    // length and the header at the front stay as they were. The picture must not be empty.
    picture[picture.size() / 2] ^= 0x55;
    return picture;
}

/// The PNG with its first chunk renamed, so that its size no longer comes first.
std::string no_header_first(std::string picture) {
    // The chunk's name follows the 8 bytes of the signature and the 4 of the chunk's length, hence
    // offset 12.
    picture.replace(12, 4, "tEXt");
    return picture;
}

TEST(Pictures, AreJudgedByTheSizeThatTheyDeclare) {
    const std::string whole = ad_svg(R"(width="120" height="600")");
    const std::pair<std::string, std::optional<Size>> pictures[] = {
        {whole, Size{120, 600}},
        {ad_svg(R"(width='88px' height=" 87.5 " viewBox="0 0 1 1")"), Size{88, 88}},
        {ad_svg(R"(viewBox="-5,0 1000 2")"), Size{1000, 2}},
        {ad_svg(R"(width="100" viewBox="0 0 1 6000")"), Size{100, 6000}},
        {ad_svg(R"(width="16384" height="1")"), Size{16384, 1}},
        {ad_svg(R"(width="16385" height="1")"), {}},
        {ad_svg(R"(width="0.5" height="600")"), {}},
        {ad_svg(R"(width="-120" height="600")"), {}},
        {ad_svg(R"(width="50%" height="600")"), {}},
        {ad_svg(R"(stroke-width="120" height="600")"), {}},
        {"<svg>" + std::string(whole.size(), '0') + "</svg>", {}},
        {whole.substr(0, whole.size() / 2), {}},
        {png({1280, 800}), Size{1280, 800}},
        {png({1281, 800}), {}},
        {png({8, 8}).substr(0, 40), {}},
        {png({8, 8}).substr(0, 10), {}},
        {no_header_first(png({8, 8})), {}},
    };
    // A side given in both places comes from width or height, and 87.5 rounds to 88; a missing
    // side comes from the viewBox unscaled, so 100 with a viewBox of 1 by 6000 gives 100 by 6000.
    // The PNG cut to 40 bytes still holds its whole header, yet it is refused because the rest is
    // missing.
    for (const auto& [picture, size] : pictures) {
        EXPECT_EQ(declared_size(picture), size) << picture.substr(0, 80);
    }
}

/// How many pixels of the area have the ads' colour.
long ad_pixels(const Canvas& canvas, SDL_Rect area) {
    long count = 0;
    for (int y = area.y; y < area.y + area.h; ++y) {
        // Only the exact colour counts, so a pixel blended at an edge is missed and reveals a
        // picture that falls short of its box.
        for (int x = area.x; x < area.x + area.w; ++x) count += canvas.rgb(x, y) == ad_colour;
    }
    return count;
}

/// Whether the picture, painted in the box, fills it; and fails if it covers only a part of it.
bool paints_filling(Canvas& canvas, const runtime::DrawList& list, Rect box) {
    // The canvas is shared by all the ads, so everything is repainted lest pixels of the previous
    // picture be counted.
    canvas.painter.invalidate();
    canvas.paint(list);
    // The canvas is a tenth of the layout: a banner of 120 by 600 at 60, 60 becomes 12 by 60 at 6,
    // 6, and must show 0 or 720 pixels.
    const SDL_Rect area{box.x / 10, box.y / 10, box.width / 10, box.height / 10};
    const long shown = ad_pixels(canvas, area);
    EXPECT_THAT(shown, testing::AnyOf(0, area.w * area.h)) << "shown in part";
    EXPECT_EQ(ad_pixels(canvas, {0, 0, canvas.surface->w, canvas.surface->h}), shown)
        << "shown beyond its box";
    return shown > 0;
}

TEST(LocalAds, ShowEachPictureFillingItsHolderOrReportItAsNotLoaded) {
    struct Ad {
        std::string file;
        std::string picture;
        bool loads;
    };
    const Ad ads[] = {
        {"interstitial.svg", ad_svg(R"(width="1280" height="800")"), true},
        {"interstitial.svg", ad_svg(R"(width="100" height="6000")"), true},
        {"interstitial.svg", ad_svg(R"(width="1" height="1000")"), true},
        {"interstitial.svg", ad_svg(R"(width="100" height="600" preserveAspectRatio="xMidYMid")"),
         true},
        {"banner.svg", ad_svg(R"(width="2000" height="1")"), true},
        {"banner.svg", ad_svg(R"(width="12" height="60" id="after the size")"), true},
        {"banner.png", png({1280, 800}), true},
        {"interstitial.png", png({1281, 800}), false},
        {"banner.png", damaged_in_the_middle(png({120, 600})), false},
        {"interstitial.svg", ad_svg(R"(width="100%" height="100%")"), false},
    };
    // A tenth of the size, so that a picture rasterised at its own shape rather than its holder's
    // fails at once instead of filling the memory.
    Canvas canvas({128, 80});
    for (const Ad& ad : ads) {
        SCOPED_TRACE(ad.file + ": " + ad.picture.substr(0, 80));
        const ScratchFolder folder;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the client looks for it.
        std::ofstream(folder.path() / ad.file, std::ios::binary) << ad.picture;
        const bool banner = ad.file.starts_with("banner");
        const Rect box = banner ? Rect{60, 60, 120, 600} : Rect{0, 0, 1280, 800};

        LocalAds client(folder.path());
        client.initialise("unit");
        if (banner) client.add_banner("unit", 5, {box.x, box.y});
        if (!banner) client.load_interstitial();
        // The first call comes too early for the outcome, which the second one delivers.
        client.take_reports();
        const std::vector<runtime::AdReport> reports = client.take_reports();
        ASSERT_EQ(reports.size(), 1U);
        EXPECT_EQ(reports[0].loaded, ad.loads);
        // Also called when only a banner was added; nothing may then appear outside the banner's
        // box.
        client.show_interstitial();
        runtime::DrawList served;
        client.draw(served);
        EXPECT_EQ(paints_filling(canvas, served, box), ad.loads);

        // The painter, given the picture whatever the client thought of it, agrees.
        runtime::DrawList given;
        given.picture(std::make_shared<const std::string>(ad.picture), box);
        EXPECT_EQ(paints_filling(canvas, given, box), ad.loads);
    }
}

}  // namespace
}  // namespace platform
