/* A first look at voks: protect a message with a (255, 223) Reed-Solomon
 * code over GF(2^8), damage the codeword, and repair it with both decoders. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "voks.h"

enum { N = 255, K = 223, ERRORS = 10, ERASURES = 8 };

/* Every context and work buffer is a block that the caller allocates after
 * asking its size; no particular alignment is needed. size stays 0 when the
 * query refuses. */
static void* allocate(int32_t size) { return size > 0 ? malloc((size_t)size) : NULL; }

typedef VokResult (*Decoder)(const int32_t* erasures, int32_t count, uint8_t* codeword, const RSDecodeContext_8u* rs,
                             uint8_t* buffer);

/* Decodes a copy of the received word and tells what happened. */
static int repairs(const char* name, Decoder decode, const int32_t* erasures, const uint8_t* received,
                   const uint8_t* sent, const RSDecodeContext_8u* rs, uint8_t* buffer) {
  uint8_t word[N];
  memcpy(word, received, N);
  const VokResult status = decode(erasures, ERASURES, word, rs, buffer);
  const int restored = status == vokOk && memcmp(word, sent, N) == 0;
  if (restored)
    printf("%-17s codeword restored\n", name);
  else
    printf("%-17s NOT restored (status %d)\n", name, (int)status);
  return restored;
}

int main(void) {
  const uint8_t generator[9] = {1, 0, 1, 1, 1, 0, 0, 0, 1}; /* x^8 + x^4 + x^3 + x^2 + 1, lowest power first */
  int32_t gfSize = 0, encoderSize = 0, decoderSize = 0, encodeBufferSize = 0, bmSize = 0, eeSize = 0;

  voksGFGetSize_8u(8, &gfSize);
  GFContext_8u* gf = allocate(gfSize);
  if (gf == NULL || voksGFInit_8u(8, generator, gf) != vokOk) return 1;

  voksRSEncodeGetSize_8u(N, K, &encoderSize);
  voksRSDecodeGetSize_8u(N, K, &decoderSize);
  RSEncodeContext_8u* encoder = allocate(encoderSize);
  RSDecodeContext_8u* decoder = allocate(decoderSize);
  if (encoder == NULL || decoder == NULL || voksRSEncodeInit_8u(N, K, gf, 1, encoder) != vokOk ||
      voksRSDecodeInit_8u(N, K, gf, 1, decoder) != vokOk)
    return 1;

  voksRSEncodeGetBufferSize_8u(encoder, &encodeBufferSize);
  voksRSDecodeBMGetBufferSize_8u(decoder, &bmSize);
  voksRSDecodeEEGetBufferSize_8u(decoder, &eeSize);
  uint8_t* encodeBuffer = allocate(encodeBufferSize);
  uint8_t* decodeBuffer = allocate(bmSize > eeSize ? bmSize : eeSize); /* serves both decoders */
  if (encodeBuffer == NULL || decodeBuffer == NULL) return 1;

  /* The codeword is the message followed by 32 parity bytes. */
  uint8_t message[K], sent[N], received[N];
  for (int i = 0; i < K; ++i) message[i] = (uint8_t)(i * 7 + 3);
  if (voksRSEncode_8u(message, sent, encoder, encodeBuffer) != vokOk) return 1;
  printf("Encoded %d message bytes into a %d-byte codeword (%d parity bytes).\n", K, N, N - K);

  /* Errors hit unknown bytes; erasures are bytes known to be lost, whatever
   * they now hold. 2 * 10 errors + 8 erasures stay within the 32 parity bytes. */
  memcpy(received, sent, N);
  for (int i = 0; i < ERRORS; ++i) received[i * 23 + 5] ^= (uint8_t)(0x5A + i);
  int32_t erasures[ERASURES];
  for (int i = 0; i < ERASURES; ++i) {
    erasures[i] = i * 31 + 2;
    received[erasures[i]] = 0;
  }
  printf("Damaged it with %d errors and %d erasures.\n", ERRORS, ERASURES);

  const int bm = repairs("Berlekamp-Massey:", voksRSDecodeBM_8u, erasures, received, sent, decoder, decodeBuffer);
  const int ee = repairs("Euclidean:", voksRSDecodeEE_8u, erasures, received, sent, decoder, decodeBuffer);

  free(decodeBuffer);
  free(encodeBuffer);
  free(decoder); /* encoder and decoder must not outlive their field */
  free(encoder);
  free(gf);
  return bm && ee ? 0 : 1;
}
