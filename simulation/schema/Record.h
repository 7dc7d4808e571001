#pragma once
// One field list per record drives its members, its serialiser, its hash, its
// printer and the content loader. A list names each field in declaration order
// with its rank in the storage order (the order of serialisation and copying);
// hashing walks the fields in the ordinal order of their names.
//
//   #define SIM_FIELDS_Foo(F) F(Fixed, Speed, 1) F(byte, Level, 0)
//   struct Foo { SIM_RECORD(Foo, 701, SIM_FIELDS_Foo) };
//
// Field types are written unqualified and resolved in namespace Sim, so a field
// may share its name with its type (MoveState MoveState).
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <utility>

namespace Sim {

template <class Owner, class T>
struct Field {
  using Type = T;
  std::string_view Name;
  T Owner::*Member;
  int StorageRank;
};

// A type with a field list (records, config classes, their value records).
template <class R>
concept FieldListed = requires {
  R::SchemaFields();
};

// A record of the frame's schema: a field list and a hash seed.
template <class R>
concept SchemaRecord = FieldListed<R> && requires {
  R::SchemaSeed;
};

template <FieldListed R>
constexpr std::size_t FieldCount = std::tuple_size_v<decltype(R::SchemaFields())>;

namespace RecordDetail {

template <SchemaRecord R>
constexpr auto StorageRanks() {
  std::array<int, FieldCount<R>> ranks{};
  std::apply(
      [&](const auto&... f) {
        std::size_t i = 0;
        ((ranks[i++] = f.StorageRank), ...);
      },
      R::SchemaFields());
  return ranks;
}

template <FieldListed R>
constexpr auto Names() {
  std::array<std::string_view, FieldCount<R>> names{};
  std::apply(
      [&](const auto&... f) {
        std::size_t i = 0;
        ((names[i++] = f.Name), ...);
      },
      R::SchemaFields());
  return names;
}

// order[k] = the declaration index of the k-th field in storage order.
template <SchemaRecord R>
constexpr auto StorageOrder() {
  constexpr auto ranks = StorageRanks<R>();
  std::array<std::size_t, FieldCount<R>> order{};
  for (std::size_t i = 0; i < ranks.size(); ++i) order[static_cast<std::size_t>(ranks[i])] = i;
  return order;
}

// True when the storage ranks are exactly 0..N-1, each once.
template <SchemaRecord R>
constexpr bool RanksArePermutation() {
  auto ranks = StorageRanks<R>();
  std::sort(ranks.begin(), ranks.end());
  for (std::size_t i = 0; i < ranks.size(); ++i)
    if (ranks[i] != static_cast<int>(i)) return false;
  return true;
}

template <FieldListed R>
constexpr auto NameOrder() {
  constexpr auto names = Names<R>();
  std::array<std::size_t, FieldCount<R>> order{};
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return names[a] < names[b]; });
  return order;
}

template <SchemaRecord R>
inline constexpr auto StorageOrderOf = StorageOrder<R>();
template <FieldListed R>
inline constexpr auto NameOrderOf = NameOrder<R>();

template <std::size_t... Order, class Rec, class Visitor>
constexpr void VisitInOrder(Rec& record, Visitor&& visit, std::index_sequence<Order...>) {
  [[maybe_unused]] constexpr auto fields = std::remove_const_t<Rec>::SchemaFields();
  (visit(std::get<Order>(fields).Name, record.*(std::get<Order>(fields).Member)), ...);
}

template <auto Order, class Rec, class Visitor, std::size_t... K>
constexpr void VisitPermuted(Rec& record, Visitor&& visit, std::index_sequence<K...>) {
  VisitInOrder<Order[K]...>(record, visit, std::index_sequence<Order[K]...>{});
}

}  // namespace RecordDetail

// visit(name, value&) for each field in declaration order.
template <class Rec, class Visitor>
requires FieldListed<std::remove_const_t<Rec>>
constexpr void VisitDeclared(Rec& record, Visitor&& visit) {
  using R = std::remove_const_t<Rec>;
  RecordDetail::VisitInOrder(record, visit, std::make_index_sequence<FieldCount<R>>{});
}

// visit(name, value&) for each field in storage order.
template <class Rec, class Visitor>
requires SchemaRecord<std::remove_const_t<Rec>>
constexpr void VisitStored(Rec& record, Visitor&& visit) {
  using R = std::remove_const_t<Rec>;
  static_assert(RecordDetail::RanksArePermutation<R>(), "storage ranks must be 0..N-1, each once");
  RecordDetail::VisitPermuted<RecordDetail::StorageOrderOf<R>>(record, visit,
                                                               std::make_index_sequence<FieldCount<R>>{});
}

// visit(name, value&) for each field in the ordinal order of the names.
template <class Rec, class Visitor>
requires FieldListed<std::remove_const_t<Rec>>
constexpr void VisitByName(Rec& record, Visitor&& visit) {
  using R = std::remove_const_t<Rec>;
  RecordDetail::VisitPermuted<RecordDetail::NameOrderOf<R>>(record, visit, std::make_index_sequence<FieldCount<R>>{});
}

}  // namespace Sim

#define SIM_RECORD_MEMBER_(Type, Name, Rank) ::Sim::Type Name{};
#define SIM_RECORD_FIELD_(Type, Name, Rank) ::Sim::Field<SchemaSelf, ::Sim::Type>{#Name, &SchemaSelf::Name, Rank},

// Declares the members of a record from its field list, its hash seed and its
// field descriptors. Use inside the struct body.
#define SIM_RECORD(Record, Seed, List)                    \
  List(SIM_RECORD_MEMBER_) using SchemaSelf = Record;     \
  static constexpr std::int32_t SchemaSeed = Seed;        \
  static constexpr std::string_view SchemaName = #Record; \
  static constexpr auto SchemaFields() { return std::tuple{List(SIM_RECORD_FIELD_)}; }

// A value record inside config assets: fields in declaration order, no seed.
#define SIM_VALUE_FIELD_(Type, Name) ::Sim::Field<SchemaSelf, ::Sim::Type>{#Name, &SchemaSelf::Name, -1},
#define SIM_VALUE_MEMBER_(Type, Name) ::Sim::Type Name{};
#define SIM_VALUE_RECORD(Record, List)                    \
  List(SIM_VALUE_MEMBER_) using SchemaSelf = Record;      \
  static constexpr std::string_view SchemaName = #Record; \
  static constexpr auto SchemaFields() { return std::tuple{List(SIM_VALUE_FIELD_)}; }

// A field list without fields.
#define SIM_NO_FIELDS(F)

// A record without fields (its hash is its seed, it serialises nothing).
#define SIM_EMPTY_RECORD(Record, Seed)                    \
  using SchemaSelf = Record;                              \
  static constexpr std::int32_t SchemaSeed = Seed;        \
  static constexpr std::string_view SchemaName = #Record; \
  static constexpr auto SchemaFields() { return std::tuple<>{}; }
