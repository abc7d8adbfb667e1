/*
 * Keeps the program's single routing table; clear replaces it with an empty one.
 */
#include "protocol/KD_Routes.h"

namespace KD_Routes {
namespace {
Table table;
}

Table &routes() { return table; }
void clear() { table = Table{}; }
}
