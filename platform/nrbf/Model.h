#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/nrbf/ClassReader.h"
#include "platform/nrbf/ClassWriter.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"

namespace Nrbf {

// A model's file: one graph whose root is the model, its class in `library`.
template <RecordMember M>
std::vector<uint8_t> Serialize(const M& model, const std::string& library) {
  Graph graph;
  graph.root = 1;
  ClassWriter root(graph, graph.root, M::ClassName, library);
  M::Fields(root, model);
  root.Finish();
  return WriteGraph(graph);
}

// The model from a file's bytes; throws Error when they are not one.
template <RecordMember M>
M Deserialize(std::span<const uint8_t> bytes) {
  const Graph graph = ReadGraph(bytes);
  ClassReader root(graph, graph.root, M::ClassName);
  M model;
  M::Fields(root, model);
  root.Finish();
  return model;
}

}  // namespace Nrbf
