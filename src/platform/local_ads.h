#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "runtime/services.h"

namespace platform {

/// An ads client without a network: it serves the pictures `banner` and `interstitial` (SVG or PNG)
/// of one folder, whatever the ad unit. What it cannot read or decode it reports as not loaded.
class LocalAds final : public runtime::AdsClient {
public:
    /// An empty path stands for no folder.
    explicit LocalAds(std::filesystem::path folder) : folder_(std::move(folder)) {}

    void initialise(std::string_view) override { initialised_ = true; }
    void add_banner(std::string_view unit_id, int size_code, runtime::Point top_left) override;
    void move_banner(runtime::Point top_left) override { banner_corner_ = top_left; }
    void remove_banner() override { banner_ = {}; }
    void load_interstitial() override { interstitial_ = request("interstitial"); }
    void show_interstitial() override { interstitial_.showing = interstitial_.picture != nullptr; }

    std::vector<runtime::AdReport> take_reports() override;
    bool interstitial_showing() const override { return interstitial_.showing; }
    void close_interstitial() override { interstitial_ = {}; }
    void draw(runtime::DrawList& list) const override;

private:
    struct Ad {
        runtime::EncodedPicture picture;
        int frames_to_report = 0;
        bool showing = false;

        /// Lets a frame pass.
        bool report_falls_due() { return frames_to_report > 0 && --frames_to_report == 0; }
    };

    Ad request(const std::string& name);

    std::filesystem::path folder_;
    /// The pictures that have been decoded, by name, so that none is decoded again while its file
    /// stays the same.
    std::map<std::string, runtime::EncodedPicture> decoded_;
    bool initialised_ = false;
    Ad banner_;
    runtime::Point banner_corner_;
    Ad interstitial_;
};

}  // namespace platform
