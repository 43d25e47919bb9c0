#include "game/ahogado.h"

#include "game/movilidad.h"
#include "pins/movida_rey.h"

namespace nocteval {

void regla::ver_si_rey_ahogado_de(Actor& actor, Bando bando) {
    recordar_rey(actor, bando);
    // The king stays on its square: a line through it hides no attacker, as that would be check.
    int& jugadas = actor.busqueda().numero_jugadas_posibles;
    jugadas =
        contar_salidas_del_rey(actor, bando, calcular_coordenadas, ver_si_rey_puede_mover[bando]);
    const bool rey_solo =
        actor.partida.material_capturado.puntos(bando) == MaterialCapturado::todos_los_puntos;
    if (jugadas > 0 || rey_solo) return;

    actor.final_bucle_do = false;
    for (int escaque = 1; escaque <= 64 && !actor.final_bucle_do; ++escaque) {
        actor.centro() = calcular_coordenadas.de(actor, escaque);
        libre_u_ocupado[bando](actor);
        if (actor.libre) detectar_que_pieza_es[bando](actor);
    }
}

}  // namespace nocteval
