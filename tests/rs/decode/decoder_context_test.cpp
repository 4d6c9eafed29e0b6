// The decoder context: size queries, initialisation checks and the root
// table's contents and place.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "rs/decode/rs_decode_context.hpp"
#include "rs/gf256/field/composite_arithmetic.hpp"
#include "rs/gf256/field/gf256_catalog.hpp"
#include "rs/rs_code.hpp"
#include "support/fields.hpp"
#include "voks.h"

namespace {

using voks_test::Bytes;
using voks_test::Field;

// With p = n - k and g = p rounded up to a multiple of 16, the accepted sizes below all fit 1118 +
// 5g. For (255, 223), p = 32 and g = 32 give 1278; p = 1 gives g = 16 and 1198; p = 254 gives g =
// 256 and 2398. The size follows p alone, so (2, 1) and (255, 254) agree.
TEST(DecoderSize, ReportsTheContextSizeForEveryPlausibleCode) {
  struct Case {
    int n, k;
    VokResult status;
    std::int32_t size;
  };
  for (const Case& c : {Case{2, 1, vokOk, 1198}, Case{255, 223, vokOk, 1278}, Case{255, 254, vokOk, 1198},
                        Case{255, 1, vokOk, 2398}, Case{256, 1, vokErrOutOfRange, 0}, Case{1, 1, vokErrOutOfRange, 0},
                        Case{10, 10, vokErrOutOfRange, 0}, Case{10, 0, vokErrOutOfRange, 0}}) {
    std::int32_t size = -1;
    EXPECT_EQ(voksRSDecodeGetSize_8u(c.n, c.k, &size), c.status) << c.n << "," << c.k;
    // The -1 set beforehand shows that a refused query leaves the caller's size unwritten.
    EXPECT_EQ(size, c.status == vokOk ? c.size : -1);
  }
  // n = 0 and k = 0 are out of range as well, so this also pins that the null check comes first.
  EXPECT_EQ(voksRSDecodeGetSize_8u(0, 0, nullptr), vokErrNullPtr);
}

TEST(DecoderSize, ReportsBothWorkBufferSizes) {
  struct Case {
    int n, k;
    std::int32_t berlekampMassey, euclid;
  };
  const Field gf(0x11D);
  // Euclid's buffer exceeds the other by 32 bytes at p = 32 and by 256 at p = 254, but the two are
  // equal at p = 1, so neither size can stand in for the other.
  for (const Case& c : {Case{255, 223, 639, 671}, Case{2, 1, 191, 191}, Case{255, 1, 2831, 3087}}) {
    voks_test::Code code(gf, c.n, c.k, 1);
    std::int32_t bm = 0, ee = 0;
    EXPECT_EQ(voksRSDecodeBMGetBufferSize_8u(code.decoder(), &bm), vokOk);
    EXPECT_EQ(voksRSDecodeEEGetBufferSize_8u(code.decoder(), &ee), vokOk);
    EXPECT_EQ(bm, c.berlekampMassey) << c.n << "," << c.k;
    EXPECT_EQ(ee, c.euclid) << c.n << "," << c.k;
  }
  voks_test::Code code(gf, 255, 223, 1);
  // An encoder context passed under the decoder's type: the query has to tell the kinds apart from
  // the contents, since the cast silences the compiler.
  const auto* encoder = reinterpret_cast<const RSDecodeContext_8u*>(code.encoder());
  std::int32_t size = -1;
  for (auto* query : {voksRSDecodeBMGetBufferSize_8u, voksRSDecodeEEGetBufferSize_8u}) {
    EXPECT_EQ(query(nullptr, &size), vokErrNullPtr);
    EXPECT_EQ(query(code.decoder(), nullptr), vokErrNullPtr);
    EXPECT_EQ(query(encoder, &size), vokErrContextMismatch);
    EXPECT_EQ(size, -1);
  }
}

// Cases with two faults fix the order of the checks: the field's pointer, then its kind, then n
// and k, then the first root. A polynomial with n = 300 reports a mismatch, and n = 1 with root 0
// reports the range. Valid codes have n up to q - 1 and 0 < k < n, and the root lies in 1..q - 1.
TEST(DecoderInit, RefusesBadSetUpsInOrderAndWritesNothing) {
  const Field gf16(0x13);
  const Field gf256(0x11D);
  const voks_test::Poly notAField(gf16, 3);
  const auto* poly = reinterpret_cast<const GFContext_8u*>(notAField.get());
  struct Case {
    const char* what;
    const GFContext_8u* field;
    int n, k;
    std::uint8_t root;
    VokResult status;
  };
  for (const Case& c :
       {Case{"n = 255 over GF(256)", gf256, 255, 223, 1, vokOk},
        Case{"n = 256 over GF(256)", gf256, 256, 223, 1, vokErrOutOfRange},
        Case{"n = 15 over GF(16)", gf16, 15, 11, 15, vokOk},
        Case{"n = 16 over GF(16)", gf16, 16, 11, 2, vokErrOutOfRange},
        Case{"null field", nullptr, 15, 11, 2, vokErrNullPtr},
        Case{"polynomial as field, bad n and k", poly, 300, 0, 2, vokErrContextMismatch},
        Case{"n = 1, bad root", gf16, 1, 0, 0, vokErrOutOfRange},
        Case{"k = n, bad root", gf16, 15, 15, 0, vokErrOutOfRange}, Case{"r = 0", gf16, 15, 11, 0, vokErrBadArg},
        Case{"r = 16 over GF(16)", gf16, 15, 11, 16, vokErrBadArg}}) {
    // 2400 bytes hold even the largest context, 2398 bytes, so one block size serves every case,
    // and comparing all of it catches a partial write before a refusal.
    Bytes block(2400, 0x5C);
    EXPECT_EQ(voksRSDecodeInit_8u(c.n, c.k, c.field, c.root, reinterpret_cast<RSDecodeContext_8u*>(block.data())),
              c.status)
        << c.what;
    if (c.status != vokOk) {
      EXPECT_EQ(block, Bytes(2400, 0x5C)) << c.what;
    }
  }
  EXPECT_EQ(voksRSDecodeInit_8u(15, 11, gf16, 2, nullptr), vokErrNullPtr);
}

// Entry i is r alpha^i for i < p, zero up to the end of its group of 16; the
// table starts on a 16-byte boundary after the 72 bytes of fields, wherever
// the block starts, and stays inside the reported size.
TEST(DecoderInit, PlacesTheRootTableOnASixteenByteBoundary) {
  const Field gf(0x11D);
  // Ten roots for p = 10, then six zeros. Past 128 the doubling is reduced by the generator: 256 ^
  // 0x11D = 0x1D, and twice that is 0x3A.
  const Bytes expected{1, 2, 4, 8, 16, 32, 64, 128, 0x1D, 0x3A, 0, 0, 0, 0, 0, 0};
  std::int32_t size = 0;
  ASSERT_EQ(voksRSDecodeGetSize_8u(255, 245, &size), vokOk);
  // Sixteen consecutive starts cover every residue mod 16, whatever the vector's own alignment;
  // the 16 spare bytes in the storage make room for the largest offset, 15.
  for (std::size_t offset = 0; offset < 16; ++offset) {
    Bytes storage(static_cast<std::size_t>(size) + 16, 0xC3);
    std::uint8_t* block = storage.data() + offset;
    auto* rs = reinterpret_cast<RSDecodeContext_8u*>(block);
    ASSERT_EQ(voksRSDecodeInit_8u(255, 245, gf, 1, rs), vokOk);
    const std::uint8_t* table = rs->rootTable;
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(table) % 16, 0u);
    EXPECT_GE(table, block + 72);
    EXPECT_LE(table + 16, block + size);
    EXPECT_EQ(Bytes(table, table + 16), expected) << offset;
  }
}

TEST(DecoderInit, FieldsBelowGF256HaveNoVectorTables) {
  const Field gf(0x89);
  voks_test::Code code(gf, 127, 100, 3);
  const RSDecodeContext_8u& rs = *code.decoder();
  EXPECT_EQ(rs.n, 127);
  EXPECT_EQ(rs.k, 100);
  // The context keeps the caller's field pointer rather than a copy, so the field has to outlive
  // it.
  EXPECT_EQ(rs.field, gf.get());
  EXPECT_EQ(rs.toComposite, nullptr);
  EXPECT_EQ(rs.rootMultipliers, nullptr);
  EXPECT_EQ(rs.powerMultipliers, nullptr);
  EXPECT_EQ(rs.compositeExp, nullptr);
  EXPECT_EQ(rs.compositeLog, nullptr);
}

}  // namespace

// Over a catalogued field the context takes the row of its generator and
// lays out the multiplier forms of the powers of beta and of the roots after
// the root table, all inside the reported size and on 16-byte boundaries,
// wherever the block starts; the size is the largest there is (p = 254).
TEST(DecoderInit, CataloguedFieldsGetTheirRowAndTablesInsideTheBlock) {
  for (const std::uint32_t mask : {0x11Du, 0x11Bu, 0x12Du, 0x17Bu}) {
    const Field gf(mask);
    const voks::Gf256CatalogRow* row = voks::gf256FindCatalogRow(mask);
    ASSERT_NE(row, nullptr);
    std::int32_t size = 0;
    ASSERT_EQ(voksRSDecodeGetSize_8u(255, 1, &size), vokOk);
    for (std::size_t offset = 0; offset < 16; ++offset) {
      SCOPED_TRACE(::testing::Message() << "mask " << mask << " offset " << offset);
      Bytes storage(static_cast<std::size_t>(size) + 32, 0xC3);
      // The bracket moves the start forward by 1 to 16 bytes to a 16-byte boundary, so offset is
      // the block's exact residue. The furthest start is 16 + 15 = 31, within the 32 spare bytes.
      std::uint8_t* block = storage.data() + (16 - reinterpret_cast<std::uintptr_t>(storage.data()) % 16) + offset;
      auto* rs = reinterpret_cast<RSDecodeContext_8u*>(block);
      // First root alpha^3 makes the table differ from the plain powers of alpha, and its
      // exponents wrap: entry 252 is alpha^255 = 1.
      ASSERT_EQ(voksRSDecodeInit_8u(255, 1, gf, gf.exp(3), rs), vokOk);
      // Members of a context at any address, copied before they are compared.
      const std::uint8_t* toComposite = rs->toComposite;
      const std::uint8_t* compositeExp = rs->compositeExp;
      const std::uint8_t* compositeLog = rs->compositeLog;
      const std::uint8_t* rootTable = rs->rootTable;
      const std::uint8_t* powerMultipliers = rs->powerMultipliers;
      const std::uint8_t* rootMultipliers = rs->rootMultipliers;
      // Addresses are compared, not contents: the context points into the catalogue's row, so
      // these three tables take no room in the block.
      EXPECT_EQ(toComposite, row->toComposite);
      EXPECT_EQ(compositeExp, row->compositeExp);
      EXPECT_EQ(compositeLog, row->compositeLog);
      // p = 254 fills 256 bytes of root table. The powers then take 1024 bytes and the roots 4 *
      // 256, so with the 72 bytes of fields and at most 15 of padding the end is at 2391, inside
      // 2398.
      EXPECT_EQ(powerMultipliers, rootTable + 256);
      EXPECT_EQ(rootMultipliers, powerMultipliers + 1024);
      EXPECT_LE(rootMultipliers + 4 * 256, block + size);
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(powerMultipliers) % 16, 0u);
      for (int i = 0; i < 256; ++i) {
        const std::uint8_t root = rootTable[i];
        // Zero has no logarithm, so the padding entries 254 and 255 are mapped to zero directly.
        // Any other root goes through its log to the same power in the composite field.
        const std::uint8_t image = root == 0 ? 0 : row->compositeExp[gf.get()->logTable[root]];
        const voks::CompositeMultiplier form = voks::compositeMultiplierOf(image);
        // Sixteen roots share 64 bytes: their l0 bytes first, then l1, l2 and l3, so one root's
        // four bytes lie 16 apart. Root 37 is at 64 * 2 + 5 = 133, with the rest at 149, 165 and
        // 181.
        const std::uint8_t* group = rootMultipliers + 64 * (i / 16) + i % 16;
        EXPECT_EQ((Bytes{group[0], group[16], group[32], group[48]}), (Bytes{form.l0, form.l1, form.l2, form.l3}))
            << "root " << i;
      }
    }
  }
}
