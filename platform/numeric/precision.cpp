/*
 * Throws EOverflow for Store when a finite extended result rounds to infinity.
 */
#include "precision.h"

void RaiseOverflow() { throw EOverflow(); }
