#pragma once

// What the processor offers to the byte scanners of the store, the export
// and the call index. BRISKO_OHNE_AVX2 set in the environment turns AVX2 off,
// so the tests run the SSE2 paths on any machine.
class TProzessor
{
public:
    static bool HatAvx2();
    // AVX2 with BMI1/2 and POPCNT, as the export's scanner needs them.
    static bool HatAvx2Bmi();
};
