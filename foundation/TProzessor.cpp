/*
 * Answers whether the processor offers AVX2, and for the stricter check BMI1, BMI2 and POPCNT as
 * well; each answer is worked out once and kept in a function-local static, and other processors
 * always get false.
 */
#include "TProzessor.h"

#include <QtGlobal>

namespace {

bool avx2Erlaubt()
{
    return qEnvironmentVariableIsEmpty("BRISKO_OHNE_AVX2");
}

} // namespace

bool TProzessor::HatAvx2()
{
#if defined(__x86_64__) || defined(__i386__)
    // The environment is read only on the first call, so setting BRISKO_OHNE_AVX2 later in the run
    // changes nothing.
    static const bool hat = avx2Erlaubt() && __builtin_cpu_supports("avx2");
    return hat;
#else
    return false;
#endif
}

bool TProzessor::HatAvx2Bmi()
{
#if defined(__x86_64__) || defined(__i386__)
    static const bool hat = HatAvx2() && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2")
        && __builtin_cpu_supports("popcnt");
    return hat;
#else
    return false;
#endif
}
