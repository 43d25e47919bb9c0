/*
 * Two objects that exist to talk to the ad service. Each constructor copies its id from the
 * settings into the shared screen state, initialises the service with that id and places its
 * request. The outcome arrives through on_ad_report().
 */
#include "screens/anuncios.h"

namespace nocteval {
namespace {

using runtime::AdReport;

constexpr std::string_view aviso_de_informe = "Social async event...";
constexpr int codigo_de_formato = 5;
constexpr int margen_derecho = 100;

}  // namespace

Banner::Banner(runtime::Runtime& runtime, EstadoPantallas& estado,
               const Configuracion& configuracion)
    : Object(runtime, "banner") {
    estado.bannerId = configuracion.banner_id;
    runtime.ads().initialise(estado.bannerId);
    runtime.ads().add_banner(estado.bannerId, codigo_de_formato, {60, 60});
}

void Banner::on_ad_report(const AdReport& informe) {
    runtime().log().write(aviso_de_informe);
    // An interstitial's report is logged too, but goes no further here.
    if (informe.type != AdReport::banner_load) return;
    if (!informe.loaded) return runtime().log().write("Banner failed to load!");
    // The banner's size comes with the report, so it is added at {60, 60} and moved now: its right
    // edge 100 short of the display's, and centred vertically.
    runtime().ads().move_banner({runtime::display_size.width - informe.width - margen_derecho,
                                 (runtime::display_size.height - informe.height) / 2});
}

Inter::Inter(runtime::Runtime& runtime, EstadoPantallas& estado, const Configuracion& configuracion)
    : Object(runtime, "inter") {
    estado.interId = configuracion.interstitial_id;
    runtime.ads().initialise(estado.interId);
    runtime.ads().load_interstitial();
}

void Inter::on_ad_report(const AdReport& informe) {
    runtime().log().write(aviso_de_informe);
    if (informe.type == AdReport::interstitial_load && informe.loaded) {
        runtime().ads().show_interstitial();
    }
}

}  // namespace nocteval
