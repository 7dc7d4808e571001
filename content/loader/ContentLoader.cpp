/*
 * Loads a directory of JSON files into an asset database in two passes. FindFiles lists them in
 * address order; the first pass parses each one, checks its envelope and creates an empty asset
 * under its id, and the second fills the fields. Splitting the work lets references point
 * forwards, backwards or in circles. The database is filled and finished after that, and the
 * state-machine graphs are checked last because they look up other assets in it.
 */
#include "content/loader/ContentLoader.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "content/loader/AssetClasses.h"
#include "platform/hfsm/HFSMGraphCheck.h"
#include "platform/sim/Hash.h"

namespace Content {
namespace {

struct ContentFile {
  std::string Shown;    // the file as errors name it
  std::string Address;  // its path under the directory without ".json"
  Json Body;
  // Points into the static table of AssetClasses, so it stays valid for the whole program.
  const AssetClass* Class = nullptr;
  std::string ClassName;
  std::shared_ptr<Sim::ConfigAsset> Asset;
};

std::vector<ContentFile> FindFiles(const std::filesystem::path& directory, const std::filesystem::path& subdirectory) {
  if (!std::filesystem::is_directory(directory / subdirectory))
    throw ContentError((directory / subdirectory).string(), "", "is not a content directory");
  std::vector<ContentFile> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(directory / subdirectory)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    // Relative to the root and not to the subdirectory, so an asset keeps the same address, and
    // the same hashed id, whichever of the two is loaded.
    std::filesystem::path relative = entry.path().lexically_relative(directory);
    ContentFile file;
    file.Shown = (directory.filename() / relative).generic_string();
    // replace_extension changes relative itself, so Shown must be built first to keep its ".json".
    file.Address = relative.replace_extension().generic_string();
    files.push_back(std::move(file));
  }
  // Addresses in byte order, so loading never depends on the directory's listing order.
  std::sort(files.begin(), files.end(),
            [](const ContentFile& a, const ContentFile& b) { return a.Address < b.Address; });
  return files;
}

Json Parse(const std::filesystem::path& path, const std::string& shown) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(shown, "", "cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  try {
    return Json::parse(text.str());
  } catch (const Json::parse_error& e) {
    throw ContentError(shown, "", std::string("is not valid JSON: ") + e.what());
  }
}

// The envelope: an object with a known class, an optional id and the class's body.
Sim::AssetId ReadEnvelope(ContentFile& file) {
  // No resolver is set here, since the envelope holds no references.
  const ReadContext ctx{file.Shown, true, {}};
  if (!file.Body.is_object()) ctx.Fail("", "expected an object with \"class\", got " + Describe(file.Body));
  auto cls = file.Body.find("class");
  if (cls == file.Body.end()) ctx.Fail("class", "missing field");
  if (!cls->is_string()) ctx.Fail("class", "expected a class name, got " + Describe(*cls));
  file.ClassName = cls->get<std::string>();
  const auto& classes = AssetClasses();
  auto found = classes.find(file.ClassName);
  if (found == classes.end()) ctx.Fail("class", "no asset class is named \"" + file.ClassName + "\"");
  file.Class = &found->second;
  // A missing body passes this check and is left to the class's reader: config classes treat it as
  // an empty object, while entity templates refuse it.
  for (auto it = file.Body.begin(); it != file.Body.end(); ++it)
    if (it.key() != "class" && it.key() != "id" && it.key() != file.Class->BodyKey)
      ctx.Fail(it.key(), "unknown field (a " + file.ClassName + " file holds \"class\", \"id\" and \"" +
                             file.Class->BodyKey + "\")");
  Sim::AssetId id = AssetIdOfAddress(file.Address);
  if (auto stated = file.Body.find("id"); stated != file.Body.end()) {
    // Negative numbers, fractions, quoted numbers and 0 are all refused.
    if (!stated->is_number_unsigned() || stated->get<std::uint64_t>() == 0)
      ctx.Fail("id", "expected a positive 64-bit integer, got " + Describe(*stated));
    id = Sim::AssetId{stated->get<std::uint64_t>()};
  }
  return id;
}

}  // namespace

Sim::AssetId LoadedContent::IdOf(std::string_view address) const {
  auto it = Addresses.find(address);
  // An unknown address gives an empty id instead of an error, so callers test it with IsNone.
  return it == Addresses.end() ? Sim::AssetId{} : it->second;
}

// Hashes the raw bytes, so letter case counts and a renamed or moved file gets a new id unless it
// states one.
Sim::AssetId AssetIdOfAddress(std::string_view address) {
  auto bytes = std::span(reinterpret_cast<const uint8_t*>(address.data()), address.size());
  return Sim::AssetId{Sim::Hash::Fnv1a(bytes)};
}

LoadedContent LoadContent(const std::filesystem::path& directory, const std::filesystem::path& subdirectory) {
  std::vector<ContentFile> files = FindFiles(directory, subdirectory);
  LoadedContent content;
  // Holds pointers into files, which must not grow or be reordered from here on.
  std::map<Sim::AssetId, const ContentFile*> byId;

  // First every file's envelope, so references can name any asset of the directory.
  for (ContentFile& file : files) {
    file.Body = Parse(directory / (file.Address + ".json"), file.Shown);
    Sim::AssetId id = ReadEnvelope(file);
    // emplace keeps the first holder, which the error then names. This catches two equal stated
    // ids, two colliding hashes, and a stated id equal to another file's hash.
    if (auto [it, added] = byId.emplace(id, &file); !added)
      throw ContentError(file.Shown, "id",
                         "duplicate asset id " + std::to_string(id.Value) + ", also held by " + it->second->Shown);
    file.Asset = file.Class->Create();
    file.Asset->Id = id;
    file.Asset->Path = file.Address;
    content.Addresses.emplace(file.Address, id);
  }

  for (ContentFile& file : files) {
    ReadContext ctx{file.Shown, true, {}};
    // The target may still be empty when its turn to be read comes later, so isKind can rely on
    // its type but not on its field values.
    ctx.Resolve = [&](const std::string& address, const std::string& field,
                      const std::function<bool(const Sim::ConfigAsset&)>& isKind, std::string_view kind) {
      Sim::AssetId id = content.IdOf(address);
      if (id.IsNone()) ctx.Fail(field, "refers to \"" + address + "\", which no content file defines");
      // Cannot miss, because the first pass entered each address and its id together.
      const ContentFile& target = *byId.at(id);
      if (!isKind(*target.Asset))
        ctx.Fail(field, "refers to \"" + address + "\", a " + target.ClassName + ", where a " + std::string(kind) +
                            " is needed");
      return id;
    };
    file.Class->Read(ctx, file.Body, *file.Asset);
  }

  content.Assets = std::make_shared<Sim::AssetDatabase>();
  for (ContentFile& file : files) content.Assets->Add(file.Asset);
  content.Assets->FinishLoading();
  for (const ContentFile& file : files)
    if (const auto* root = dynamic_cast<const Sim::HFSMRoot*>(file.Asset.get()))
      if (std::string problem = Sim::HFSM::CheckGraph(*content.Assets, *root); !problem.empty())
        throw ContentError(file.Shown, "", "state-machine graph: " + problem);
  return content;
}

// Built on first use and constant afterwards, so pointers to its entries stay good.
const AssetClassTable& AssetClasses() {
  static const AssetClassTable table = [] {
    AssetClassTable t;
    AddConfigClasses(t);
    AddPlatformClasses(t);
    AddEntityTemplateClass(t);
    AddMatchSetupClass(t);
    return t;
  }();
  return table;
}

}  // namespace Content
