# bash completion for tablewright-gen: its commands, their options, the words of --what,
# --methods, --eol and --format, and the table names of --table from the --db, --sql or --data
# given on the line.

# The tables of the source given elsewhere on the line, as `tablewright-gen tables` lists them.
_tablewright_gen_tables() {
  local i source= path=
  for ((i = 2; i < ${#COMP_WORDS[@]} - 1; i++)); do
    case ${COMP_WORDS[i]} in
      --db | --sql | --data) source=${COMP_WORDS[i]} path=${COMP_WORDS[i + 1]} ;;
    esac
  done
  [ -n "$source" ] || return
  path=${path/#\~/$HOME}
  local names IFS=$'\n'
  names=$("${COMP_WORDS[0]}" tables "$source" "$path" 2>/dev/null) || return
  COMPREPLY=($(compgen -W "$names" -- "$current"))
}
_tablewright_gen() {
  local current=${COMP_WORDS[COMP_CWORD]} previous=${COMP_WORDS[COMP_CWORD - 1]}
  local command=${COMP_WORDS[1]}
  COMPREPLY=()
  if [ "$COMP_CWORD" -eq 1 ]; then
    COMPREPLY=($(compgen -W "emit project check migrate tables --help --version" -- "$current"))
    return
  fi
  case $previous in
    --file | --db | --sql | --from | --to | --rehearse)
      COMPREPLY=($(compgen -f -- "$current"))
      return ;;
    --data | --out)
      COMPREPLY=($(compgen -d -- "$current"))
      return ;;
    --what | --methods)
      local words=(define create columns model script all)
      [ "$previous" = --methods ] && words=(insert update delete find findall all)
      local done=${current%"${current##*,}"}
      COMPREPLY=($(compgen -P "$done" -W "${words[*]}" -- "${current##*,}"))
      return ;;
    --eol)
      COMPREPLY=($(compgen -W "lf crlf" -- "$current"))
      return ;;
    --format)
      COMPREPLY=($(compgen -W "text json" -- "$current"))
      return ;;
    --lang)
      COMPREPLY=($(compgen -W "java kotlin" -- "$current"))
      return ;;
    --table)
      _tablewright_gen_tables
      return ;;
    --package | --min-sdk | --rename | --rename-table | --fill | --from-version | --to-version)
      return ;;
  esac
  local options
  case $command in
    emit) options="--table --file --data --db --sql --what --methods --eol --help" ;;
    project) options="--db --sql --data --package --out --version --lang --force --help" ;;
    check)
      options="--table --file --data --db --sql --format --from --to --min-sdk --rename"
      options+=" --rename-table --allow-drop --fill --help" ;;
    migrate)
      options="--from --to --package --out --min-sdk --rename --rename-table --allow-drop --fill"
      options+=" --from-version --to-version --rehearse --force --help" ;;
    tables) options="--db --sql --data --help" ;;
    *) return ;;
  esac
  COMPREPLY=($(compgen -W "$options" -- "$current"))
}
complete -o filenames -F _tablewright_gen tablewright-gen
