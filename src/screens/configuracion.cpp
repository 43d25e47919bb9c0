/*
 * Overlays values from a lookup function on the default settings, one field at a time.
 */
#include "screens/configuracion.h"

namespace nocteval {

Configuracion leer_configuracion(const std::function<const char*(const char*)>& entorno) {
    const auto leer = [&entorno](const char* variable, std::string& ajuste) {
        // The null test has to come first, since `*valor` reads the string's first character to
        // see whether it is empty.
        if (const char* valor = entorno(variable); valor && *valor) ajuste = valor;
    };
    Configuracion configuracion;
    leer("NOCTEVAL_BANNER_ID", configuracion.banner_id);
    leer("NOCTEVAL_INTERSTITIAL_ID", configuracion.interstitial_id);
    leer("NOCTEVAL_CONTACT_EMAIL", configuracion.contact_email);
    leer("NOCTEVAL_ADS_DIR", configuracion.ads_dir);
    return configuracion;
}

}  // namespace nocteval
