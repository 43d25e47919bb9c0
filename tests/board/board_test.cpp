/*
 * Checks the bookkeeping under the game: how points, bands and square numbers convert into one
 * another, what occupancy queries find, and how captures, forced moves and a new game change the
 * stored state. The routines take their input from fields of the Actor and leave results there or
 * in the shared search registers, so a test writes a field, calls a routine and reads another
 * field. The fixture starts from the initial array and keeps one actor, which goes on working when
 * a test sets up another position. Several results persist until something overwrites them, and
 * some tests rely on that to show that a routine wrote nothing.
 */
#include <gmock/gmock.h>

#include "attacks/geometria.h"
#include "board/capturas.h"
#include "board/clave_de_posicion.h"
#include "board/piezas_activas.h"
#include "check_response/captura_del_atacante.h"
#include "check_response/huida_del_rey.h"
#include "pins/clavada.h"
#include "pins/movida_rey.h"
#include "support/banco.h"

namespace nocteval {
namespace {

using testing::Each;
using testing::ElementsAre;

struct Board : testing::Test {
    Banco banco;
    // The initialiser calls banco, so banco has to be declared above it.
    Actor actor = banco.colocar(posicion_de_salida);
    Partida& partida = banco.partida();
    RegistrosBusqueda& busqueda = partida.registros_busqueda;
};

TEST_F(Board, TheGridHasTheseCentresAndEachBandBeginsOnePixelBeyondItsThreshold) {
    // For files a to h and ranks 1 to 8, the centre and the coordinate that the band lies beyond.
    // The bands of file a and rank 8 are open.
    // clang-format off
    const std::array<std::pair<int, int>, 8> columnas{{
        {348, 0}, {432, 398}, {514, 480}, {596, 564}, {680, 646}, {762, 730}, {844, 812}, {928, 894}}};
    // Screen y grows downwards, so rank 1 has the largest values: y from 571 to 654 belongs to
    // rank 2 and 655 starts rank 1.
    const std::array<std::pair<int, int>, 8> filas{{
        {694, 654}, {612, 570}, {526, 486}, {446, 404}, {362, 320}, {278, 238}, {194, 154}, {112, 0}}};
    // clang-format on
    const auto centro_de = [&](int letra, int numero) {
        return Punto{columnas[letra - 1].first, filas[numero - 1].first};
    };
    /// Where a dropped piece lands, and the file and rank of the point.
    const auto donde_cae = [&](Punto punto) {
        // Sends one point through two independent conversions. centrar_pieza snaps centro in
        // place, while poner_escaque reads coordenada and leaves file and rank in the registers;
        // the pair shows whether both agree.
        actor.centro() = punto;
        centrar_pieza(actor);
        actor.coordenada() = punto;
        poner_escaque(actor);
        return std::pair(Punto(actor.centro()), busqueda.casilla());
    };
    const auto en = [&](int letra, int numero) {
        return std::pair(centro_de(letra, numero), Casilla{letra, numero});
    };

    for (int letra = 1; letra <= 8; ++letra) {
        for (int numero = 1; numero <= 8; ++numero) {
            SCOPED_TRACE(nombre_de({letra, numero}));
            // Squares are numbered from a1 along the ranks: e4 is (4 - 1) * 8 + 5 = 29.
            const int escaque = (numero - 1) * 8 + letra;
            EXPECT_EQ(calcular_coordenadas.de(actor, escaque), centro_de(letra, numero));
            // The way back from point to number, which starts from the exact centre.
            actor.donde_esta() = centro_de(letra, numero);
            calcular_escaque(actor);
            EXPECT_EQ(actor.numero_escaque_1_64, escaque);
            EXPECT_EQ(donde_cae(centro_de(letra, numero)), en(letra, numero));
        }
    }
    // Walks the seven inner borders in both directions. A point on the threshold still belongs to
    // the band before it: x 398 lands on file a and 399 on b, y 654 on rank 2 and 655 on rank 1.
    // Rows use index i - 1 because a rank's threshold separates it from the next higher rank.
    for (int i = 1; i < 8; ++i) {
        const int umbral_x = columnas[i].second;
        EXPECT_EQ(donde_cae({umbral_x, filas[3].first}), en(i, 4)) << umbral_x;
        EXPECT_EQ(donde_cae({umbral_x + 1, filas[3].first}), en(i + 1, 4)) << umbral_x;
        const int umbral_y = filas[i - 1].second;
        EXPECT_EQ(donde_cae({columnas[3].first, umbral_y}), en(4, i + 1)) << umbral_y;
        EXPECT_EQ(donde_cae({columnas[3].first, umbral_y + 1}), en(4, i)) << umbral_y;
    }
    // Beyond the board, and over the trays, a drop lands on the nearest file and rank.
    EXPECT_EQ(donde_cae({2000, 900}), en(8, 1));
    EXPECT_EQ(donde_cae({1, 1}), en(1, 8));
    // The zeros in the two tables are not limits: x 0 still falls on file a and y -40 on rank 8.
    EXPECT_EQ(donde_cae({0, -40}), en(1, 8));
}

TEST_F(Board, AValueOutsideARoutinesDomainGivesItsMessageAndNoResult) {
    // Messages are what this test is after, so the fake box has to be told before the first one
    // appears.
    banco.message_box.expected = true;
    // No square has its centre at this point, so finding it again afterwards proves that the
    // conversion left its output alone.
    const Punto anterior{7, 7};
    for (const ConversionACentro& conversion :
         {calcular_coordenadas, calcular_coordenadas_movimiento_correcto,
          calcular_coordenadas_movida_rey, calcular_coordenadas_averiguar_clavada,
          calcular_coordenadas_poner, calcular_coordenadas_atacan}) {
        conversion.salida(actor) = anterior;
        // 65 is the first number past h8.
        EXPECT_EQ(conversion.de(actor, 65), anterior);
    }
    actor.numero_escaque_1_64 = 7;
    // b2 has its centre at (432, 612). One pixel off matches no square, so the number set just
    // before, 7, comes back unchanged.
    EXPECT_EQ(situar(actor, {432, 611}), 7);
    actor.centro() = centro("e4");
    buscar_pieza_en_tablero(actor);
    // A king is not among the pieces whose capture can be undone, so both routines report it.
    actor.jugada().pieza_comida = numero_de("rey_blanco");
    retroceder_comida_blancas(actor);
    retroceder_comida_negras(actor);

    // The texts are compared in call order and to the letter, spacing included. The two numbers in
    // the message about the board are the centre of e4, 680 and 446.
    EXPECT_THAT(
        banco.message_box.shown,
        ElementsAre("Error en rutina calcular_coordenadas65",
                    "Error en rutina calcular_coordenadas_movimiento_correcto",
                    "Error en rutina calcular_coordenadas_movida_rey. Donde buscabamos = 65",
                    "Error en rutina calcular_coordenadas_averiguar_clavada - punto depuracion = 0 "
                    "escaque = 65",
                    "calcular_coordenadas_poner. donde buscabamos = 65",
                    "Error en rutina calcular_coordenadas_atacan",
                    "Error en rutina calcular_escaque",
                    "error en buscar pieza en tablero = 680   446",
                    "Error en rutina retroceder_comida_blancas",
                    "Error en rutina retroceder_comida_negras"));
}

TEST_F(Board, AQueryFindsItsSideAndBothKingsButNeverThePieceThatAsks) {
    // Gives the class of the piece found, or 0 if there is none. The test of libre is needed
    // because pieza_que_ataca keeps its value after a miss.
    const auto clase = [&](Actor& quien, const RutinaDeBando& consulta, std::string_view donde) {
        quien.centro() = centro(donde);
        consulta(quien);
        return quien.libre ? static_cast<int>(busqueda.pieza_que_ataca) : 0;
    };
    // White's query finds White's rook and also the Black king on e8, but passes over the Black
    // queen on d8.
    EXPECT_EQ(clase(actor, libre_u_ocupado_blancas, "a1"), 6);
    EXPECT_EQ(clase(actor, libre_u_ocupado_blancas, "e8"), 8);
    EXPECT_EQ(clase(actor, libre_u_ocupado_negras, "e1"), 2);
    EXPECT_EQ(clase(actor, libre_u_ocupado_negras, "b8"), 11);
    EXPECT_EQ(clase(actor, libre_u_ocupado_blancas, "d8"), 0);
    EXPECT_EQ(clase(actor, libre_u_ocupado_blancas, "e4"), 0);
    // The last two queries found nothing, so the register still holds the knight met on b8.
    EXPECT_EQ(busqueda.pieza_que_ataca, ClasePieza::caballo_negro);

    // This actor is the rook of a1 itself, and a piece does not count as an obstacle to itself.
    Actor torre(partida, banco.message_box, numero_de("torre_blanca_a"));
    EXPECT_EQ(clase(torre, libre_u_ocupado_blancas, "a1"), 0);
}

TEST_F(Board, TheForcedMoveTableHoldsSeventyTwoEntries) {
    banco.message_box.expected = true;
    const auto entrada = [&](NumeroPieza pieza, int x) {
        actor.pieza_tabla = pieza;
        actor.coordenada_tabla() = Punto{x, 1};
    };
    const auto esta = [&](NumeroPieza pieza, int x) {
        entrada(pieza, x);
        comprobar_jugada_en_tabla(actor);
        return actor.jugada_buena;
    };
    // Two entries more than fit: 73 and 74 are turned away with a message each, and the first 72
    // stay as they were.
    for (int x = 1; x <= 74; ++x) {
        entrada(14, x);
        guardar_jugada_tabla(actor);
    }
    EXPECT_EQ(banco.message_box.shown, fakes::Lines(2, "Tabla de jugadas obligatorias rebasada"));
    // Moves the index alone. The entries remain, so the lookup of the 72nd still succeeds.
    partida.tabla_jugadas_obligatorias.indice_tabla = 0;
    EXPECT_TRUE(esta(14, 72));
    EXPECT_FALSE(esta(14, 73));
    // The same point with another piece is no match; both have to agree.
    EXPECT_FALSE(esta(13, 72));
    inicializar_jugadas_en_tabla(partida);
    EXPECT_FALSE(esta(14, 1));
}

TEST_F(Board, ACaptureGoesToItsTrayCellAndItsUndoBringsItBack) {
    struct Caso {
        const char* escaque;
        Punto celda;
        int puntos;
    };
    // The second White queen is an extra, which has parked the h-pawn.
    banco.colocar("rnbqkbnr/pppppppp/8/8/3Q4/8/PPPPPPP1/RNBQKBNR");
    // The extra queen on d4 goes to the cell of the h-pawn it replaced, x 237, and is worth one
    // point, whereas the original queen on d1 counts nine. White's men go to the upper tray,
    // Black's to the lower.
    for (const auto& [escaque, celda, puntos] : {Caso{"d2", {117, 95}, 1},
                                                 {"g1", {207, 125}, 3},
                                                 {"d1", {117, 125}, 9},
                                                 {"d4", {237, 95}, 1},
                                                 {"a8", {27, 680}, 5},
                                                 {"f8", {177, 680}, 3},
                                                 {"h7", {237, 710}, 1}}) {
        SCOPED_TRACE(escaque);
        const NumeroPieza pieza = actor.pieza_en(centro(escaque));
        const Bando bando = ficha(pieza).bando;
        // Gathers the piece's place, size and activity together with its side's count, points and
        // the capture flag, so one comparison covers all that a capture touches.
        const auto estado = [&] {
            return std::tuple(partida.tablero[pieza].position, partida.tablero[pieza].scale,
                              static_cast<int>(partida.piezas_activas[pieza]),
                              partida.material_capturado.piezas(bando),
                              partida.material_capturado.puntos(bando),
                              static_cast<int>(actor.jugada().indicador_captura_pieza));
        };
        actor.centro() = centro(escaque);
        actor.jugada().posicion_final() = centro(escaque);
        comer_pieza[bando](actor);
        EXPECT_EQ(estado(), std::tuple(celda, 0.4, 2, 1, puntos, 1));
        // The undo must also return the count and the points to zero, or the next row of the same
        // side would not start from an empty tray.
        retroceder_comida[bando](actor);
        EXPECT_EQ(estado(), std::tuple(centro(escaque), 1.0, 1, 0, 0, 0));
    }
}

TEST_F(Board, ThePositionKeyHoldsThePlacementAlone) {
    EXPECT_EQ(banco.clave(), "TCADRACT/PPPPPPPP/8/8/8/8/pppppppp/tcadract/");
    banco.colocar("4k3/8/8/1q4q1/8/5N2/8/4K3");
    // The key begins with rank 1, the reverse of FEN, and writes White in capitals: the knight on
    // f3 becomes 5C2 in the third field. Original and extra queen share the letter d, so
    // exchanging them gives the same key.
    EXPECT_EQ(banco.clave(), "4R3/8/5C2/8/1d4d1/8/8/4r3/");
}

TEST_F(Board, ANewGameKeepsNothingOfTheLastButTheTimeControl) {
    // The hourglass is chosen in the menu before the game, since it is the one setting that has to
    // survive.
    banco.tocar("menu_inicial reloj_arena_30_segundos");
    banco.empezar(Posicion("2n4k/1P6/8/8/8/8/r6p/R3K3 w Q - 0 1"));
    // Castling and a few king moves leave the White king marked as moved and both position
    // histories filled, so the reset has something to clear.
    banco.jugar("e1c1 h8g8 c1b1 g8h8 b1c1 h8g8");
    // A capture and a promotion wait for the clock press.
    banco.arrastrar("b7c8q");
    // The new game is asked for while the pieces are shown, so their visibility has to be reset as
    // well.
    banco.tocar("pausa_marcha ver_las_piezas partida_blancas_nueva");

    EXPECT_EQ(banco.clave(), "TCADRACT/PPPPPPPP/8/8/8/8/pppppppp/tcadract/");
    EXPECT_EQ(banco.turno(), 4);
    EXPECT_EQ(banco.mensaje(), MensajeError::pulse_para_empezar);
    EXPECT_TRUE(partida.estado_partida.inicio_partida);
    EXPECT_FALSE(partida.estado_partida.indicador_parar_reloj);
    EXPECT_FALSE(partida.presentacion_piezas.indicador_visibilidad);
    EXPECT_THAT(partida.piezas_activas.valores, Each(EstadoPiezaActiva::libre));
    EXPECT_THAT(partida.registro_coronacion.peon_coronado.valores, Each(false));
    EXPECT_EQ(partida.derechos_especiales.rey_blanco_movido, 0);
    EXPECT_EQ(partida.material_capturado.puntos_negras, 0);
    EXPECT_EQ(partida.registro_jugada.indicador_captura_pieza, EstadoCaptura::ninguna);
    EXPECT_EQ(partida.registro_jugada.indicador_complemento_blancas, 18);
    EXPECT_EQ(partida.historial_posiciones.indice_tabla_blancas, HistorialPosiciones::vacia);
    EXPECT_EQ(partida.historial_posiciones.indice_tabla_negras, HistorialPosiciones::vacia);
    EXPECT_EQ(partida.relojes_partida.arena_negras_inicial, 30);
    // The pending promotion had brought this extra queen into play.
    EXPECT_FALSE(partida.tablero[numero_de("dama_blanca_2")].existe);
    for (const NumeroPieza pieza : todas_las_piezas) EXPECT_FALSE(partida.tablero[pieza].visible);
}

}  // namespace
}  // namespace nocteval
