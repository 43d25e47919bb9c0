#pragma once

#include "runtime/runtime.h"
#include "screens/configuracion.h"
#include "screens/estado_pantallas.h"

namespace nocteval {

/// Holds the banner for as long as it exists.
class Banner final : public runtime::Object {
public:
    Banner(runtime::Runtime& runtime, EstadoPantallas& estado, const Configuracion& configuracion);

    void on_ad_report(const runtime::AdReport& informe) override;
    void on_destroy() override { runtime().ads().remove_banner(); }
};

/// Asks for one interstitial, and shows it when it has loaded.
class Inter final : public runtime::Object {
public:
    Inter(runtime::Runtime& runtime, EstadoPantallas& estado, const Configuracion& configuracion);

    void on_ad_report(const runtime::AdReport& informe) override;
};

}  // namespace nocteval
