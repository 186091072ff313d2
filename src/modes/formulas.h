// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The conversion formulas, with the operations in the order the results depend on.

inline constexpr double metresPerFoot = 0.3048;                 // exact, by definition
inline constexpr double kilometresPerMile = 1.609344;           // the international mile, exact
inline constexpr double squareMetresPerSquareYard = 0.83612736; // 0.9144 squared, exact
inline constexpr double ouncesPerPound = 16;
inline constexpr double gramsPerOunce = 28; // the rounding used on food labels
inline constexpr double gramsPerKilogram = 1000;

double fahrenheitToCelsius(double x);
double celsiusToFahrenheit(double x);
double feetToMetres(double x);
double kilometresToMiles(double x);
double squareYardsToSquareMetres(double x);
double poundsAndOuncesToGrams(double pounds, double ounces);
