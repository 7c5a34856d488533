// The figures by which the game's balance is judged.
#pragma once

// Simulates a year for so many players of each temper, and prints what came of it. False when a goal is
// missed.
bool ReportBalance(int players);
