/* A first look at voks: build GF(2^8), multiply, find a polynomial's roots. */
#include <stdio.h>
#include <stdlib.h>

#include "voks.h"

int main(void) {
  const uint8_t generator[9] = {1, 0, 1, 1, 1, 0, 0, 0, 1}; /* x^8 + x^4 + x^3 + x^2 + 1 */
  int32_t size = 0;
  voksGFGetSize_8u(8, &size);
  GFContext_8u* gf = malloc((size_t)size);
  if (gf == NULL || voksGFInit_8u(8, generator, gf) != vokOk) return 1;
  uint8_t product = 0;
  voksGFMul_8u(0x53, 0xCA, &product, gf);
  printf("GF(2^8): 0x53 * 0xCA = 0x%02X\n", product);
  free(gf);
  return 0;
}
