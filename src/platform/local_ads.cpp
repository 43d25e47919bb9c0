#include "platform/local_ads.h"

#include "platform/assets.h"
#include "platform/pixels.h"

namespace platform {
namespace {

using runtime::AdReport;

/// The one banner size that this client serves.
constexpr int upright_size_code = 5;
constexpr runtime::Size upright_size{120, 600};

}  // namespace

LocalAds::Ad LocalAds::request(const std::string& name) {
    // The frame in hand may not have taken its reports yet, so 2 is the first that is surely later.
    Ad ad{.picture = nullptr, .frames_to_report = 2};
    if (!initialised_ || folder_.empty()) return ad;
    const runtime::EncodedPicture served = read_picture(folder_ / name);
    runtime::EncodedPicture& decoded = decoded_[name];
    // A bad ad must fail here rather than in the painter, where it would end the game. One that
    // has not changed since it last decoded is not decoded again.
    if (!served || !decoded || *decoded != *served) {
        decoded = served && decodes(*served) ? served : nullptr;
    }
    ad.picture = decoded;
    return ad;
}

void LocalAds::add_banner(std::string_view, int size_code, runtime::Point top_left) {
    banner_ = request("banner");
    if (size_code != upright_size_code) banner_.picture = nullptr;
    banner_corner_ = top_left;
}

std::vector<AdReport> LocalAds::take_reports() {
    std::vector<AdReport> reports;
    if (banner_.report_falls_due()) {
        banner_.showing = banner_.picture != nullptr;
        const runtime::Size size = banner_.showing ? upright_size : runtime::Size{};
        reports.push_back(
            {std::string(AdReport::banner_load), banner_.showing, size.width, size.height});
    }
    if (interstitial_.report_falls_due()) {
        reports.push_back(
            {std::string(AdReport::interstitial_load), interstitial_.picture != nullptr});
    }
    return reports;
}

void LocalAds::draw(runtime::DrawList& list) const {
    const auto show = [&list](const Ad& ad, runtime::Point corner, runtime::Size size) {
        if (ad.showing) list.picture(ad.picture, {corner.x, corner.y, size.width, size.height});
    };
    show(banner_, banner_corner_, upright_size);
    show(interstitial_, {}, runtime::display_size);
}

}  // namespace platform
