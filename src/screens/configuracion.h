#pragma once

#include <functional>
#include <string>

namespace nocteval {

/// The settings, with their defaults.
struct Configuracion {
    std::string banner_id = "noc-ad-own-7301946285017354/1000000001";
    std::string interstitial_id = "noc-ad-own-7301946285017354/1000000002";
    std::string contact_email = "nocteval@example.org";
    std::string ads_dir;  ///< With none, no ad ever loads.
};

/// `entorno` gives a variable's value, or null. One that is unset or empty keeps its default.
Configuracion leer_configuracion(const std::function<const char*(const char*)>& entorno);

}  // namespace nocteval
