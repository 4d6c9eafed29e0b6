/*
 * voks: error-correction primitives over GF(2^m), 1 <= m <= 8.
 *
 * Field element arithmetic, polynomials over those fields and Reed-Solomon
 * coding (a systematic encoder, a Berlekamp-Massey and a Euclidean decoder
 * that correct errors and erasures).
 *
 * Conventions shared by every function
 * - Every function returns a VokResult (0 on success, a negative code on
 *   failure), except vokecGetLibVersion.
 * - Arguments are checked before any work, in this order: null pointers
 *   (vokErrNullPtr), context identifiers (vokErrContextMismatch), numeric
 *   ranges and rules, destination capacities (vokErrLength). A call that
 *   fails writes nothing: outputs, contexts and buffers keep their bytes.
 *   The one exception is a work buffer after vokErrDecodeFail, which holds
 *   intermediate values (the codeword itself is left as received).
 * - Contexts are caller-owned blocks: ask the GetSize query, allocate that
 *   many bytes (no particular alignment is required), call Init. A context
 *   points into itself and to its field context: never move or copy it
 *   bytewise, and keep the field context alive and unchanged while anything
 *   built on it is used. There is no release function.
 * - The library keeps no mutable global state, starts no threads and is
 *   reentrant. Calls that only read a context may share it between threads;
 *   concurrent encode/decode calls need their own work buffers.
 * - A field element is a byte below q = 2^m. Bytes at or above q are never
 *   used to index the field's tables: every entry point that would multiply
 *   them refuses them with vokErrOutOfRange (see each function).
 */
#ifndef VOKS_H
#define VOKS_H

#include <stdint.h>

#if defined(VOKS_BUILDING_LIBRARY) && (defined(__GNUC__) || defined(__clang__))
#define VOKS_API __attribute__((visibility("default")))
#else
#define VOKS_API
#endif

/* The version of this header and of the library it comes with: the first
 * three numbers of the record of vokecGetLibVersion (versionMajor,
 * versionMinor, buildMajor), which a program can compare at run time with
 * the library it has loaded. */
#define VOKS_VERSION_MAJOR 1
#define VOKS_VERSION_MINOR 0
#define VOKS_VERSION_PATCH 0
#define VOKS_VERSION_STRING "1.0.0"

#ifdef __cplusplus
extern "C" {
#endif

/* ---------------------------------------------------------------- statuses */

typedef int32_t VokResult;
enum {
  vokOk = 0,                  /* success */
  vokErrMemAlloc = -4,        /* a temporary allocation failed (irreducibility and
                                 primitivity tests, field construction) */
  vokErrBadArg = -5,          /* an argument breaks a rule of the operation */
  vokErrDecodeFail = -6,      /* no codeword within the correction radius; the word is left unchanged */
  vokErrOutOfRange = -7,      /* a number outside its range: an element or a stored
                                 coefficient not below q, m outside 1..8, a code
                                 length or dimension outside its range */
  vokErrNullPtr = -8,         /* a required pointer is null */
  vokErrDivByZero = -10,      /* division of an element by zero, inverse of zero */
  vokErrLength = -11,         /* a destination polynomial is too small for the result */
  vokErrContextMismatch = -17,/* a context's identifier is not the expected kind */
  vokErrShift = -32           /* a negative shift count */
};

/* ---------------------------------------------------------- opaque contexts */

typedef struct GFContext_8u GFContext_8u;
typedef struct PolyGF_8u PolyGF_8u;
typedef struct RSEncodeContext_8u RSEncodeContext_8u;
typedef struct RSDecodeContext_8u RSDecodeContext_8u;

/* ------------------------------------------------------------------ version */

typedef struct LibVersion {
  int32_t versionMajor, versionMinor, buildMajor, buildNumber;
  char targetCode[4];      /* processor variant, two letters and two zero bytes */
  const char* libraryName; /* file name of the library */
  const char* versionText; /* "major.minor build buildMajor.buildNumber" */
  const char* buildDate;   /* "Mon D YYYY" */
} LibVersion;

/* The constant version record. Never null, the same pointer on every call;
 * do not write through it or free it. */
VOKS_API const LibVersion* vokecGetLibVersion(void);

/* ------------------------------------------------------------------- fields */

/* Size in bytes of a field context for GF(2^m): 2 * 2^m + 40.
 * vokErrOutOfRange unless 1 <= m <= 8. */
VOKS_API VokResult voksGFGetSize_8u(int32_t m, int32_t* pSize);

/* Builds GF(2^m) from a binary generator polynomial of degree m given as
 * m + 1 coefficients, pPolynomial[i] the coefficient of x^i.
 * vokErrOutOfRange: m outside 1..8 (the array is not read).
 * vokErrBadArg: coefficient m is not 1, a coefficient is 2 or more, or the
 * polynomial is reducible. vokErrMemAlloc: a temporary allocation failed.
 * The primitive element alpha is x (2) when the polynomial is primitive, and
 * for m = 1; otherwise the smallest element of full multiplicative order. */
VOKS_API VokResult voksGFInit_8u(int32_t m, const uint8_t* pPolynomial, GFContext_8u* pGF);

/* Element operations. Inputs must be below q (vokErrOutOfRange, checked in
 * argument order); the result byte is written only on success. */
VOKS_API VokResult voksGFAdd_8u(uint8_t a, uint8_t b, uint8_t* pR, const GFContext_8u* pGF);
VOKS_API VokResult voksGFSub_8u(uint8_t a, uint8_t b, uint8_t* pR, const GFContext_8u* pGF);
VOKS_API VokResult voksGFMul_8u(uint8_t a, uint8_t b, uint8_t* pR, const GFContext_8u* pGF);
/* a / b; vokErrDivByZero when b = 0 (also for a = 0). */
VOKS_API VokResult voksGFDiv_8u(uint8_t a, uint8_t b, uint8_t* pR, const GFContext_8u* pGF);
VOKS_API VokResult voksGFNeg_8u(uint8_t a, uint8_t* pR, const GFContext_8u* pGF);
/* a^-1; vokErrDivByZero when a = 0. */
VOKS_API VokResult voksGFInv_8u(uint8_t a, uint8_t* pR, const GFContext_8u* pGF);
/* a^e for any e, negative e counting backwards (a^-1 is the inverse);
 * 0^e = 0 for every e, including 0. */
VOKS_API VokResult voksGFPow_8u(uint8_t a, int32_t e, uint8_t* pR, const GFContext_8u* pGF);
/* alpha^e for 0 <= e < q (e = q - 1 gives 1). */
VOKS_API VokResult voksGFExpAlpha_8u(uint8_t e, uint8_t* pR, const GFContext_8u* pGF);
/* The logarithm of a to base alpha, 0..q-2; vokErrBadArg when a = 0. */
VOKS_API VokResult voksGFLogAlpha_8u(uint8_t a, uint8_t* pR, const GFContext_8u* pGF);

/* -------------------------------------------------------------- polynomials
 *
 * A polynomial holds up to maxDegree + 1 coefficients, lowest power first,
 * and a stored degree. The zero polynomial has degree 0. Inputs are taken
 * at their stored degree, leading zeros included. Results of copy, add/sub,
 * mul, shifts, derivative and gcd are normalised (degree lowered past
 * leading zeros, never below 0); division keeps two results as computed
 * (see voksPolyGFDiv_8u). An operation computes in the field of its first
 * polynomial input (the dividend for division).
 *
 * Coefficients at or above q: voksPolyGFSetCoeffs_8u refuses them with
 * vokErrOutOfRange. Such bytes can still be written through the pointer of
 * voksPolyGFGetRef_8u; operations that only move or add coefficients (copy,
 * add/sub, shifts, derivative) carry them through unchanged, and every
 * operation that multiplies coefficients (mul, value, div/mod, gcd,
 * irreducibility, primitivity, roots) answers vokErrOutOfRange, writing
 * nothing, when an input holds one at or below its stored degree.
 */

/* maxDegree + 33 bytes. vokErrBadArg: maxDegree < 0, or the size does not
 * fit an int32_t. */
VOKS_API VokResult voksPolyGFGetSize_8u(int32_t maxDegree, int32_t* pSize);
/* Initialises the zero polynomial over pGF. vokErrBadArg (checked before
 * the field's identifier): maxDegree as for voksPolyGFGetSize_8u. */
VOKS_API VokResult voksPolyGFInit_8u(const GFContext_8u* pGF, int32_t maxDegree, PolyGF_8u* pPoly);
/* Stores degree + 1 coefficients and the degree, without normalising.
 * vokErrBadArg: degree < 0 or degree >= capacity.
 * vokErrOutOfRange: a coefficient not below q. */
VOKS_API VokResult voksPolyGFSetCoeffs_8u(const uint8_t* pCoeffs, int32_t degree, PolyGF_8u* pPoly);
/* Raising the degree zero-fills the new slots; lowering truncates.
 * vokErrBadArg: degree < 0 or degree >= capacity. */
VOKS_API VokResult voksPolyGFSetDegree_8u(int32_t degree, PolyGF_8u* pPoly);
/* Hands out the live coefficient storage, the degree and the field; each
 * output pointer is optional. */
VOKS_API VokResult voksPolyGFGetRef_8u(uint8_t** ppCoeffs, int32_t* pDegree, const GFContext_8u** ppGF,
                                       PolyGF_8u* pPoly);
/* Copies the source normalised, with its field. pSrc may equal pDst. */
VOKS_API VokResult voksPolyGFCopy_8u(const PolyGF_8u* pSrc, PolyGF_8u* pDst);
/* pR = pA + pB (= pA - pB). vokErrLength: max degree >= capacity of pR.
 * pR may be either source. */
VOKS_API VokResult voksPolyGFAdd_8u(const PolyGF_8u* pA, const PolyGF_8u* pB, PolyGF_8u* pR);
VOKS_API VokResult voksPolyGFSub_8u(const PolyGF_8u* pA, const PolyGF_8u* pB, PolyGF_8u* pR);
/* pR = pA * pB. vokErrLength: deg A + deg B >= capacity of pR. pR must be
 * a third object. */
VOKS_API VokResult voksPolyGFMul_8u(const PolyGF_8u* pA, const PolyGF_8u* pB, PolyGF_8u* pR);
/* pDst = pSrc * x^n. vokErrShift: n < 0. vokErrLength: deg + n >= capacity. */
VOKS_API VokResult voksPolyGFShlC_8u(const PolyGF_8u* pSrc, int32_t n, PolyGF_8u* pDst);
/* pDst = pSrc / x^n, remainder dropped. vokErrShift: n < 0.
 * vokErrLength: deg - n >= capacity. */
VOKS_API VokResult voksPolyGFShrC_8u(const PolyGF_8u* pSrc, int32_t n, PolyGF_8u* pDst);
/* Formal derivative. vokErrLength: deg > capacity of pDst. */
VOKS_API VokResult voksPolyGFDerive_8u(const PolyGF_8u* pSrc, PolyGF_8u* pDst);
/* The value at x (vokErrOutOfRange when x >= q). */
VOKS_API VokResult voksPolyGFValue_8u(const PolyGF_8u* pSrc, uint8_t x, uint8_t* pR);
/* Quotient and remainder, for the stored degrees n = deg A and t = deg B.
 * vokErrLength: n - t >= capacity of pQ, or t >= capacity of pR.
 * - t = 0: the quotient is A divided by the constant, normalised; the
 *   remainder is zero.
 * - t > n: the quotient is zero and the remainder is A exactly as stored,
 *   degree n and leading zeros included (not normalised).
 * - 1 <= t <= n: the remainder is normalised; the quotient has degree n - t,
 *   not normalised (its leading coefficient is 0 when A's stored leading
 *   coefficient is).
 * voksPolyGFMod_8u gives the same remainder. A divisor whose stored leading
 * coefficient is 0 is used as if that coefficient were 1. pQ and pR must be
 * distinct objects, distinct from both sources. */
VOKS_API VokResult voksPolyGFDiv_8u(const PolyGF_8u* pA, const PolyGF_8u* pB, PolyGF_8u* pQ, PolyGF_8u* pR);
VOKS_API VokResult voksPolyGFMod_8u(const PolyGF_8u* pA, const PolyGF_8u* pB, PolyGF_8u* pR);
/* A greatest common divisor by Euclid's algorithm, not scaled to be monic,
 * computed in pA's field; pR takes that field. vokErrLength: the smaller
 * stored source degree >= capacity of pR; one source is zero and the other's
 * normalised degree >= capacity of pR (the answer is then that source); or a
 * source whose normalised degree exceeds 255. pR may be either source. */
VOKS_API VokResult voksPolyGFGCD_8u(const PolyGF_8u* pA, const PolyGF_8u* pB, PolyGF_8u* pR);
/* 1 when the polynomial is irreducible over its own field GF(2^m), else 0.
 * The test runs entirely in that field, so any coefficients below q are
 * accepted. The stored degree d sets the number of stages (floor(d/2)); a
 * polynomial whose coefficients above some lower degree are 0 is tested as
 * stored. A constant (stored degree 0, or all coefficients above degree 0
 * zero) is not irreducible: answer 0. vokErrMemAlloc: temporary allocation
 * failed (answer not written). */
VOKS_API VokResult voksPolyGFIrreducible_8u(const PolyGF_8u* pSrc, int32_t* pIsIrreducible);
/* 1 when the binary polynomial f of stored degree d >= 2 is irreducible over
 * its field and x has order 2^d - 1 modulo f, else 0. isIrreducible = 1
 * declares f irreducible and skips that test. A constant (also one stored
 * with leading zeros) answers 0, whatever its coefficients, and so does
 * every polynomial of degree 1, x + 1 included: by this library's
 * convention the test never calls a polynomial of degree 1 primitive (the
 * usual definition calls x + 1 primitive over GF(2)).
 * vokErrBadArg: a coefficient other than 0 and 1, or d > 32 (the answer is
 * not written). vokErrMemAlloc: a temporary allocation failed. */
VOKS_API VokResult voksPolyGFPrimitive_8u(const PolyGF_8u* pSrc, int32_t isIrreducible, int32_t* pIsPrimitive);
/* The distinct non-zero roots, in increasing order, at most the stored
 * degree of them; pRoots needs min(degree, q - 1) bytes. */
VOKS_API VokResult voksPolyGFRoots_8u(const PolyGF_8u* pSrc, uint8_t* pRoots, int32_t* pNumRoots);

/* ------------------------------------------------------------- Reed-Solomon
 *
 * An (n, k) code over a field with 2 <= n <= q - 1 and 1 <= k < n, with the
 * n - k roots r * alpha^i, r a non-zero element. Codewords and messages run
 * from the highest power down: byte i of a codeword is the coefficient of
 * x^(n-1-i); the k message bytes come first, then the n - k parity bytes.
 *
 * The roots and the first consecutive root (fcr)
 * - The code's generator polynomial is (x + r)(x + r alpha)...(x + r alpha^(n-k-1)):
 *   its roots are r * alpha^i for i = 0 .. n - k - 1, alpha the field's
 *   primitive element, the value voksGFExpAlpha_8u(1, &alpha, gf) writes.
 * - r is passed as a field element (the Init argument root), not as an
 *   exponent. A code described by its first consecutive root fcr, with the
 *   roots alpha^(fcr + i), takes r = alpha^fcr: voksGFExpAlpha_8u(fcr, &r, gf).
 *   fcr = 0 is r = 1 and fcr = 1 is r = alpha (2 over a field whose generator
 *   polynomial is primitive). Passing the number fcr itself as r silently
 *   builds another code (or, for fcr = 0, is refused with vokErrBadArg).
 * - Roots spaced by a power of alpha other than alpha itself (alpha^(prim (fcr + i))
 *   with prim > 1) cannot be expressed here; voks.hpp's SpacedEncoder and
 *   SpacedDecoder build such codes over another representation of the field.
 * - A shortened code (n below q - 1, as RS(204, 188) from RS(255, 239)) is
 *   set up with its own n and k: the missing leading bytes count as zeros.
 */

/* n - k + 65 bytes. vokErrOutOfRange unless 2 <= n <= 255 and 1 <= k < n. */
VOKS_API VokResult voksRSEncodeGetSize_8u(int32_t n, int32_t k, int32_t* pSize);
/* Sets up the code with the roots root * alpha^i, i = 0 .. n - k - 1; root
 * is the element r = alpha^fcr (see above), 1 for fcr = 0.
 * vokErrOutOfRange: n < 2, n >= q, k < 1 or k >= n.
 * vokErrBadArg: root = 0 or root >= q. */
VOKS_API VokResult voksRSEncodeInit_8u(int32_t n, int32_t k, const GFContext_8u* pGF, uint8_t root,
                                       RSEncodeContext_8u* pRS);
/* 2n - k bytes. */
VOKS_API VokResult voksRSEncodeGetBufferSize_8u(const RSEncodeContext_8u* pRS, int32_t* pSize);
/* Writes the n-byte codeword for the k-byte message. The message and the
 * codeword may overlap in any way. Either may also be the work buffer itself
 * (same start address); otherwise neither may overlap the buffer.
 * vokErrOutOfRange: a message byte not below q (nothing is written). */
VOKS_API VokResult voksRSEncode_8u(const uint8_t* pMsg, uint8_t* pCodeword, const RSEncodeContext_8u* pRS,
                                   uint8_t* pBuffer);

/* 5 * al(n - k) + 1118 bytes, al(x) = x rounded up to a multiple of 16.
 * vokErrOutOfRange unless 2 <= n <= 255 and 1 <= k < n. */
VOKS_API VokResult voksRSDecodeGetSize_8u(int32_t n, int32_t k, int32_t* pSize);
/* As voksRSEncodeInit_8u, with the same roots root * alpha^i; a decoder set
 * up with the encoder's field, n, k and root decodes its codewords. */
VOKS_API VokResult voksRSDecodeInit_8u(int32_t n, int32_t k, const GFContext_8u* pGF, uint8_t root,
                                       RSDecodeContext_8u* pRS);
/* al(n) + 3 al(p + 1) + 7 al(p) + 15 bytes, p = n - k. */
VOKS_API VokResult voksRSDecodeBMGetBufferSize_8u(const RSDecodeContext_8u* pRS, int32_t* pSize);
/* al(n) + al(2p + 1) + 2 al(p + 1) + 7 al(p) + 15 bytes. */
VOKS_API VokResult voksRSDecodeEEGetBufferSize_8u(const RSDecodeContext_8u* pRS, int32_t* pSize);
/* Corrects one n-byte word in place. The erasure list holds codeword byte
 * indices; a null list or a zero count means no erasures, otherwise the
 * count must be 1..n-k and every entry 0..n-1 (vokErrBadArg).
 * vokErrOutOfRange: a codeword byte not below q (nothing is written).
 *
 * Bounded-distance decoding: with rho = the erasure count of the call and
 * nu = the number of bytes outside the erasure list that the decoder
 * changes, vokOk is returned only when the word left in pCodeword is a
 * codeword and 2 * nu + rho <= n - k. Such a codeword is the only one that
 * close to the received word, and both decoders find it whenever it exists
 * (for an erasure list without repeated entries); so the two decoders give
 * the same status and the same bytes for every input. In every other case
 * the call returns vokErrDecodeFail and pCodeword keeps every byte it had:
 * a word farther from every codeword than the radius is detected, never
 * "corrected" into a guess. In particular a code with n - k = 1 corrects one
 * erasure and detects any single error, and a word that is not a codeword
 * fails when an erasure is listed twice.
 *
 * The codeword may be the work buffer itself (same start); otherwise neither
 * it nor the erasure list may overlap the buffer. */
VOKS_API VokResult voksRSDecodeBM_8u(const int32_t* pErasureList, int32_t erasureCount, uint8_t* pCodeword,
                                     const RSDecodeContext_8u* pRS, uint8_t* pBuffer);
VOKS_API VokResult voksRSDecodeEE_8u(const int32_t* pErasureList, int32_t erasureCount, uint8_t* pCodeword,
                                     const RSDecodeContext_8u* pRS, uint8_t* pBuffer);

/* ------------------------------------------------ header-only conveniences
 *
 * Static inline C99 helpers, compiled into the caller's program: they are not
 * part of the library's exports.
 */

/* Turns a binary generator polynomial written as a mask, bit i the
 * coefficient of x^i (0x11D is x^8 + x^4 + x^3 + x^2 + 1), into what
 * voksGFGetSize_8u and voksGFInit_8u take: its degree m in *pM and its
 * m + 1 coefficients, lowest power first, in pCoeffs (room for 9 bytes).
 * vokErrNullPtr: a null pointer. vokErrOutOfRange: the degree is not 1..8
 * (mask below 2 or above 0x1FF). Nothing is written on failure. Whether the
 * polynomial is fit for a field is voksGFInit_8u's to decide. */
static inline VokResult voksGFCoeffsFromMask_8u(uint32_t mask, int32_t* pM, uint8_t* pCoeffs) {
  int32_t m = 0;
  int32_t i;
  if (!pM || !pCoeffs) return vokErrNullPtr;
  if (mask < 2u || mask > 0x1FFu) return vokErrOutOfRange;
  while ((mask >> (m + 1)) != 0u) ++m;
  for (i = 0; i <= m; ++i) pCoeffs[i] = (uint8_t)((mask >> i) & 1u);
  *pM = m;
  return vokOk;
}

/* The status's name and meaning, as "vokErrBadArg: an argument breaks a rule
 * of the operation"; "unknown status" for a number that is no status. The
 * text is a constant string: never free it. */
static inline const char* voksStatusText(VokResult status) {
  switch (status) {
    case vokOk: return "vokOk: success";
    case vokErrMemAlloc: return "vokErrMemAlloc: a temporary allocation failed";
    case vokErrBadArg: return "vokErrBadArg: an argument breaks a rule of the operation";
    case vokErrDecodeFail: return "vokErrDecodeFail: the word could not be decoded; it is left as received";
    case vokErrOutOfRange: return "vokErrOutOfRange: a number outside its range";
    case vokErrNullPtr: return "vokErrNullPtr: a required pointer is null";
    case vokErrDivByZero: return "vokErrDivByZero: division by zero, or the inverse of zero";
    case vokErrLength: return "vokErrLength: a destination is too small for the result";
    case vokErrContextMismatch: return "vokErrContextMismatch: a context is not of the expected kind";
    case vokErrShift: return "vokErrShift: a negative shift count";
    default: return "unknown status";
  }
}

#ifdef __cplusplus
}
#endif

#endif /* VOKS_H */
