/*
 * Ties each JSON key to a member of the manifest types, in compile-time tables that the JSON code
 * finds by type. The tables serve both directions: `read_manifest` parses through them, and
 * `hash_file_list` writes file entries back through them. A change to the table of `FileEntry` or
 * `Patch` therefore changes the digest as well as what can be read.
 */
#pragma once

#include "base/json_record.h"
#include "manifest/manifest.h"

namespace torvyn {

// The keys of a patch and of a file, in this order, are also the text that the studio signs.
template <>
inline constexpr auto json::layout<Patch> = json::Fields{
    json::optional("from", &Patch::from),
    json::required("sha256", &Patch::sha256),
    json::required("size", &Patch::size),
    json::optional("chunks", &Patch::chunks),
};

template <>
inline constexpr auto json::layout<FileEntry> = json::Fields{
    json::required("path", &FileEntry::path),
    json::required("size", &FileEntry::size),
    json::required("sha256", &FileEntry::sha256),
    json::optional("chunks", &FileEntry::chunks),
    json::optional("executable", &FileEntry::executable),
    json::optional("patches", &FileEntry::patches),
};

template <>
inline constexpr auto json::layout<NoteSection> = json::Fields{
    json::required("title", &NoteSection::title),
    json::required("items", &NoteSection::items),
};

// `hash_file_list` takes in the entries of `files` alone, so a key added or moved here leaves the
// digest as it was.
template <>
inline constexpr auto json::layout<Manifest> = json::Fields{
    json::required("format", &Manifest::format),
    json::optional("game", &Manifest::game),
    json::optional("platform", &Manifest::platform),
    json::required("version", &Manifest::version),
    json::required("build", &Manifest::build),
    json::required("launch", &Manifest::launch),
    json::optional("arguments", &Manifest::arguments),
    json::optional("notes", &Manifest::notes),
    json::required("chunk_size", &Manifest::chunk_size),
    json::required("total_size", &Manifest::total_size),
    json::required("files", &Manifest::files),
    json::required("manifest_sha256", &Manifest::manifest_sha256),
    json::required("object_url", &Manifest::object_url),
    json::optional("signature", &Manifest::signature),
};

} // namespace torvyn
