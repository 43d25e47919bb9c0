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
        // Decoding every image takes about a third as long as the launch, so it waits until the
        // menu is up. No input is taken before it is done.
        window.run(program.runtime(), [&assets] { assets.decode_every_image(); });
        return EXIT_SUCCESS;
    } catch (const std::exception& trouble) {
        std::cerr << "nocteval-chess: " << trouble.what() << '\n';
        return EXIT_FAILURE;
    }
}
