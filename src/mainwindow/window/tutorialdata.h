#pragma once

// Writes the tutorial's sample table of 100 made-up people, "Tutorial (Fake Data).csv" in the
// configuration folder, replacing any file there.
void writeTutorialFakeDataFile();
