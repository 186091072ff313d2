// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/formulas.h"

// For example, 212 gives (180 × 5) / 9 = 100.
double fahrenheitToCelsius(double x) {
    return ((x - 32) * 5) / 9;
}
double celsiusToFahrenheit(double x) {
    return ((x * 9) / 5) + 32;
}
double feetToMetres(double x) {
    return x * metresPerFoot;
}
double kilometresToMiles(double x) {
    return x / kilometresPerMile;
}
double squareYardsToSquareMetres(double x) {
    return x * squareMetresPerSquareYard;
}

// For example, 2 lb 3 oz gives (2 × 16 + 3) × 28 = 980 grams.
double poundsAndOuncesToGrams(double pounds, double ounces) {
    return ((pounds * ouncesPerPound) + ounces) * gramsPerOunce;
}
