#include <cstdlib>
#include <exception>
#include <iostream>

#include "platform/assets.h"
#include "platform/local_ads.h"
#include "platform/mixer.h"
#include "platform/window.h"
#include "resources/recursos.h"
#include "screens/programa.h"

int main() {
    using namespace nocteval;
    try {
        const Configuracion settings = leer_configuracion(std::getenv);
        const platform::Assets assets(platform::assets_folder(), imagen::todas, sonido::todos);
        platform::Window window(titulo_del_programa, assets);
        platform::Mixer mixer(assets);
        platform::ErrorStreamLog log;
        platform::LocalAds ads(settings.ads_dir);

        Programa program({mixer, window, log, ads}, settings);
        window.run(program.runtime());
        return EXIT_SUCCESS;
    } catch (const std::exception& trouble) {
        std::cerr << "nocteval-chess: " << trouble.what() << '\n';
        return EXIT_FAILURE;
    }
}
