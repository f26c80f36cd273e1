#include "pratica/pratica.h"

#include <tuple>

bool Pratica::operator==(const Pratica &other) const
{
    return std::tie(committente, immobile, dichiarante, chiusure, dati)
           == std::tie(other.committente, other.immobile, other.dichiarante, other.chiusure,
                       other.dati);
}
