// The function attributes of the vector levels' kernel files: each marks its
// functions with its level's attribute, so that only they are compiled for
// that instruction set and every inline function of a shared header keeps
// its baseline code. (The files whose templates several levels instantiate
// are compiled for their level as a whole instead: see CMakeLists.txt.)
#pragma once

#define VOKS_TARGET_SSSE3 [[gnu::target("ssse3")]]
#define VOKS_TARGET_AVX2 [[gnu::target("avx2")]]
#define VOKS_TARGET_GFNI [[gnu::target("avx2,gfni")]]
#define VOKS_TARGET_AVX512 [[gnu::target("avx512f,avx512bw,avx512vl,avx512vbmi,gfni")]]
