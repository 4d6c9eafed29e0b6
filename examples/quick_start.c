/* Reed-Solomon quick start: the QR code's RS(26, 16) over GF(256). */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "voks.h"

/* Prints a failed call's status; true when the call failed. */
static int failed(VokResult status, const char* call) {
  if (status != vokOk) fprintf(stderr, "%s: %s\n", call, voksStatusText(status));
  return status != vokOk;
}

int main(void) {
  enum { N = 26, K = 16 };
  int32_t m = 0, gfSize = 0, encSize = 0, encBufSize = 0, decSize = 0, decBufSize = 0;
  uint8_t poly[9], r = 0;

  /* The field GF(2^8) from its generator polynomial x^8+x^4+x^3+x^2+1 as a
   * mask; every context is a block you allocate after asking its size. */
  voksGFCoeffsFromMask_8u(0x11D, &m, poly);
  voksGFGetSize_8u(m, &gfSize);
  GFContext_8u* gf = malloc((size_t)gfSize);
  if (failed(voksGFInit_8u(m, poly, gf), "field")) return 1;

  /* The code's roots are r, r*alpha, ..., r*alpha^(N-K-1). A standard that
   * names its first consecutive root fcr means r = alpha^fcr: QR has fcr 0. */
  if (failed(voksGFExpAlpha_8u(0, &r, gf), "first root")) return 1;
  voksRSEncodeGetSize_8u(N, K, &encSize);
  voksRSDecodeGetSize_8u(N, K, &decSize);
  RSEncodeContext_8u* enc = malloc((size_t)encSize);
  RSDecodeContext_8u* dec = malloc((size_t)decSize);
  if (failed(voksRSEncodeInit_8u(N, K, gf, r, enc), "encoder") ||
      failed(voksRSDecodeInit_8u(N, K, gf, r, dec), "decoder"))
    return 1;
  voksRSEncodeGetBufferSize_8u(enc, &encBufSize);
  voksRSDecodeBMGetBufferSize_8u(dec, &decBufSize);
  uint8_t* encBuf = malloc((size_t)encBufSize);
  uint8_t* decBuf = malloc((size_t)decBufSize);

  /* Encode: the codeword is the K message bytes followed by N - K parity bytes. */
  const uint8_t message[K] = {32, 91, 11, 120, 209, 114, 220, 77, 67, 64, 236, 17, 236, 17, 236, 17};
  uint8_t codeword[N], received[N], word[N];
  if (failed(voksRSEncode_8u(message, codeword, enc, encBuf), "encode")) return 1;

  /* Damage: 3 errors (bytes changed, places unknown) and 4 erasures (bytes
   * known lost, listed by index): 2 * 3 + 4 <= N - K, so the decoder repairs it. */
  const int32_t erasures[4] = {1, 8, 15, 22};
  memcpy(received, codeword, N);
  received[4] ^= 0x5A;
  received[12] ^= 0x01;
  received[25] ^= 0xFF;
  for (int i = 0; i < 4; ++i) received[erasures[i]] = 0;
  memcpy(word, received, N);
  VokResult status = voksRSDecodeBM_8u(erasures, 4, word, dec, decBuf);
  const int repaired = status == vokOk && memcmp(word, codeword, N) == 0;
  printf("%s; %s\n", voksStatusText(status), repaired ? "codeword restored" : "NOT restored");

  /* One more error is beyond the code: the decoder says so and leaves the
   * word as it received it. */
  received[19] ^= 0x33;
  memcpy(word, received, N);
  status = voksRSDecodeBM_8u(erasures, 4, word, dec, decBuf);
  const int detected = status == vokErrDecodeFail && memcmp(word, received, N) == 0;
  printf("%s%s\n", voksStatusText(status), detected ? "" : " (NOT detected)");

  free(decBuf);
  free(encBuf);
  free(dec); /* encoder and decoder must not outlive their field */
  free(enc);
  free(gf);
  return repaired && detected ? 0 : 1;
}
